// Writes every site of the table into the build tree before the tests run.
import { mkdirSync } from 'node:fs';
import { sitesDir } from './lib/paths.js';
import { SITES, buildSite, writeManifest } from './lib/sites.js';

mkdirSync(sitesDir, { recursive: true });
writeManifest(SITES.map(buildSite));
console.log(`generated ${SITES.length} sites in ${sitesDir}`);
