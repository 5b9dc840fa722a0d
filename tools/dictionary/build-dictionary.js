#!/usr/bin/env node
'use strict';
// Builds cantoneseDictionary.db from open data: every double-byte GBK character
// gets the readings of to-jyutping, or else of rime-cantonese's character list,
// or else of Unihan's kCantonese. Usage: build-dictionary.js <output.db>
const { gbkCharacters } = require('./lib/gbk-characters');
const { toJyutpingSource, rimeSource, unihanSource } = require('./lib/reading-sources');
const { chooseReadings } = require('./lib/choose-readings');
const { writeDictionary } = require('./lib/sqlite-writer');

const RIME_CHARACTERS = '/usr/share/rime-data/jyut6ping3.chars.dict.yaml';
const UNIHAN_FOLDER = '/usr/share/unicode';

function main(argv) {
  if (argv.length !== 1) {
    console.error('Usage: build-dictionary.js <output.db>');
    return 2;
  }
  const started = Date.now();
  const characters = gbkCharacters();
  const sources = [
    { name: 'to-jyutping', lookup: toJyutpingSource() },
    { name: 'rime-cantonese', lookup: rimeSource(RIME_CHARACTERS) },
    { name: 'Unihan kCantonese', lookup: unihanSource(UNIHAN_FOLDER) },
  ];
  const { entries, perSource } = chooseReadings(characters, sources);
  writeDictionary(argv[0], entries);

  const rows = entries.reduce((sum, entry) => sum + entry.readings.length, 0);
  const distinct = new Set(entries.flatMap((entry) => entry.readings)).size;
  console.log(`GBK characters: ${characters.length}, with readings: ${entries.length}, rows: ${rows}, distinct readings: ${distinct}`);
  for (const [name, count] of Object.entries(perSource)) console.log(`  from ${name}: ${count} characters`);
  console.log(`Wrote ${argv[0]} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  return 0;
}

try {
  process.exitCode = main(process.argv.slice(2));
} catch (error) {
  console.error(`build-dictionary: ${error.message}`);
  process.exitCode = 1;
}
