'use strict';
// Writes the dictionary database with the sqlite3 command-line shell.
// Table cantonesePhonetic: Charactor is the character's two GBK bytes (a blob,
// compared byte for byte), cantonesePhonetic one reading; a character's rows are
// inserted most likely first, and the index on Charactor returns equal keys in
// rowid order, so lookups see them in that order. The file is written beside
// the target and renamed over it, so an interrupted build leaves no half file.
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const { isReading } = require('./jyutping');

function rowStatement(bytes, reading) {
  // Readings are checked letters, digits and blanks: quoting them is safe.
  if (!isReading(reading)) throw new Error(`Not a reading: ${JSON.stringify(reading)}`);
  return `INSERT INTO cantonesePhonetic VALUES (X'${bytes.toString('hex').toUpperCase()}', '${reading}');`;
}

function dictionarySql(entries) {
  const lines = [
    'PRAGMA journal_mode = OFF;',
    'PRAGMA synchronous = OFF;',
    'BEGIN;',
    'CREATE TABLE cantonesePhonetic (Charactor BLOB NOT NULL, cantonesePhonetic TEXT NOT NULL);',
  ];
  for (const { bytes, readings } of entries) {
    for (const reading of readings) lines.push(rowStatement(bytes, reading));
  }
  lines.push('CREATE INDEX cantonesePhonetic_Charactor ON cantonesePhonetic (Charactor);');
  lines.push('COMMIT;', 'VACUUM;', '');
  return lines.join('\n');
}

function writeDictionary(file, entries) {
  const partial = `${file}.partial`;
  fs.rmSync(partial, { force: true });
  try {
    execFileSync('sqlite3', ['-bail', partial], { input: dictionarySql(entries), stdio: ['pipe', 'ignore', 'inherit'] });
    fs.renameSync(partial, file);
  } finally {
    fs.rmSync(partial, { force: true });
  }
}

module.exports = { writeDictionary, dictionarySql };
