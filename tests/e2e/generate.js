// Writes every site of the table into the build tree before the tests run.
import { mkdirSync } from 'node:fs';
import { sitesDir } from './lib/paths.js';
import { MODERN_SITES, buildModernSite, writeModernManifest } from './lib/modern-sites.js';
import { SITES, buildSite, writeManifest } from './lib/sites.js';

mkdirSync(sitesDir, { recursive: true });
writeManifest(SITES.map(buildSite));
writeModernManifest(MODERN_SITES.map(buildModernSite));
console.log(`generated ${SITES.length + MODERN_SITES.length} sites in ${sitesDir}`);
