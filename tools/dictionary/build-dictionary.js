#!/usr/bin/env node
'use strict';
// Builds cantoneseDictionary.db from open data. Every double-byte GBK
// character, and every character outside GBK that a source lists, gets the
// readings of the first source that knows it: rime-cantonese's curated
// character list, then to-jyutping, then Unihan's kCantonese. With
// --all-variants to-jyutping comes first, giving every variant it lists.
// Usage: build-dictionary.js [--all-variants] <output.db>
const { gbkCharacters } = require('./lib/gbk-characters');
const { beyondGbkCharacters } = require('./lib/beyond-gbk-characters');
const { toJyutpingSource, rimeSource, unihanSource } = require('./lib/reading-sources');
const { chooseReadings } = require('./lib/choose-readings');
const { writeDictionary } = require('./lib/sqlite-writer');

const RIME_CHARACTERS = '/usr/share/rime-data/jyut6ping3.chars.dict.yaml';
const UNIHAN_FOLDER = '/usr/share/unicode';
const USAGE = 'Usage: build-dictionary.js [--all-variants] <output.db>';

function parseArguments(argv) {
  const allVariants = argv.includes('--all-variants');
  const rest = argv.filter((argument) => argument !== '--all-variants');
  if (rest.length !== 1 || rest[0].startsWith('-')) return null;
  return { allVariants, output: rest[0] };
}

function orderedSources(allVariants) {
  const rime = { name: 'rime-cantonese', ...rimeSource(RIME_CHARACTERS) };
  const toJyutping = { name: 'to-jyutping', ...toJyutpingSource() };
  const unihan = { name: 'Unihan kCantonese', ...unihanSource(UNIHAN_FOLDER) };
  return allVariants ? [toJyutping, rime, unihan] : [rime, toJyutping, unihan];
}

function report(title, characters, { entries, perSource }) {
  const rows = entries.reduce((sum, entry) => sum + entry.readings.length, 0);
  console.log(`${title}: ${characters.length}, with readings: ${entries.length}, rows: ${rows}`);
  for (const [name, count] of Object.entries(perSource)) console.log(`  from ${name}: ${count} characters`);
}

function main(argv) {
  const options = parseArguments(argv);
  if (!options) {
    console.error(USAGE);
    return 2;
  }
  const started = Date.now();
  const sources = orderedSources(options.allVariants);
  const gbk = gbkCharacters();
  const beyondGbk = beyondGbkCharacters(gbk, sources);
  const gbkChoice = chooseReadings(gbk, sources);
  const beyondGbkChoice = chooseReadings(beyondGbk, sources);
  writeDictionary(options.output, gbkChoice.entries, beyondGbkChoice.entries);

  report('GBK characters', gbk, gbkChoice);
  report('Characters outside GBK', beyondGbk, beyondGbkChoice);
  console.log(`Wrote ${options.output} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  return 0;
}

try {
  process.exitCode = main(process.argv.slice(2));
} catch (error) {
  console.error(`build-dictionary: ${error.message}`);
  process.exitCode = 1;
}
