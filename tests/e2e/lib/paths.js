// Where the converter, the examples and the generated sites are; run.sh sets the two variables.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const examplesDir = join(repoRoot, 'examples');
export const converterPath = resolve(process.env.QUILLMERE_CONVERT ?? join(repoRoot, 'build', 'quillmere-convert'));
export const outDir = resolve(process.env.QUILLMERE_E2E_OUT ?? join(repoRoot, 'build', 'e2e'));
export const sitesDir = join(outDir, 'sites');
