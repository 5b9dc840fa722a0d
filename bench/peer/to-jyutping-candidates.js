#!/usr/bin/env node
'use strict';
// The peer's per-character lookup, for the conversion benchmark: reads UTF-8
// text on standard input, asks to-jyutping for the candidate readings of each
// character `passes` times, and prints the nanoseconds of the fastest pass.
// Usage: to-jyutping-candidates.js <passes> < text
const path = require('node:path');
const { getJyutpingCandidates } = require(path.join(__dirname, '../../tools/dictionary/node_modules/to-jyutping'));

const passes = Number.parseInt(process.argv[2] ?? '1', 10);
const characters = [...require('node:fs').readFileSync(0, 'utf8')];
let readings = 0;
let best = Infinity;
for (let pass = 0; pass < passes; pass++) {
  const started = process.hrtime.bigint();
  readings = 0;
  for (const character of characters) {
    const [entry] = getJyutpingCandidates(character);
    readings += entry ? entry[1].length : 0;
  }
  best = Math.min(best, Number(process.hrtime.bigint() - started));
}
console.log(`${best} ${readings}`);
