// Starts Debian's chromium through playwright-core; Playwright's own browser builds are never used.
import { accessSync, constants, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

function findOnPath(name) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this directory
    }
  }
  throw new Error(`${name} is not on PATH: install Debian's chromium package`);
}

// A fresh profile per launch, so that no earlier run's cache or settings leak in. The sandbox cannot start
// as root, so only then does Playwright pass --no-sandbox (chromiumSandbox: false).
export async function launchBrowser() {
  const executablePath = findOnPath('chromium');
  try {
    return await chromium.launchPersistentContext(mkdtempSync(join(tmpdir(), 'quillmere-e2e-')), {
      executablePath,
      headless: true,
      chromiumSandbox: process.getuid?.() !== 0,
      viewport: { width: 1000, height: 600 },
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync'],
    });
  } catch (e) {
    throw new Error(`chromium at ${executablePath} did not start: ${e.message}`);
  }
}

// A phone: a 390 px wide touch screen that, like a phone's browser, lays a page out 980 px wide unless the page
// declares a viewport. A browser of its own, since a persistent context cannot emulate a mobile device.
export function launchPhone() {
  return launchWith({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
}

// A browser of its own with one context of the given options, such as script turned off.
export async function launchWith(contextOptions) {
  const browser = await chromium.launch({
    executablePath: findOnPath('chromium'),
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
  });
  return { browser, context: await browser.newContext(contextOptions) };
}
