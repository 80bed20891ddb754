// Runs quillmere-convert on an outline file and returns the frameset page's path that it prints.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { converterPath } from './paths.js';

export function convert(file, args = []) {
  if (!existsSync(converterPath)) {
    throw new Error(`quillmere-convert not found at ${converterPath}: build it first or set QUILLMERE_CONVERT`);
  }
  return execFileSync(converterPath, [...args, file], { encoding: 'utf8' }).trim();
}
