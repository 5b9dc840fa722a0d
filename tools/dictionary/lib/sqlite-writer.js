'use strict';
// Writes the dictionary database with the sqlite3 command-line shell. Two
// tables of one row per reading, a character's rows inserted most likely first
// (the index on Charactor returns equal keys in rowid order, so lookups see
// them in that order):
// - cantonesePhonetic: Charactor is the character's two GBK bytes (a blob,
//   compared byte for byte), cantonesePhonetic one reading;
// - cantonesePhoneticUtf8: the characters GBK lacks, Charactor being the
//   character's UTF-8 text. Older dictionaries lack this table.
// The file is written beside the target and renamed over it, so an
// interrupted build leaves no half file.
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const { isReading } = require('./jyutping');

function checkedReading(reading) {
  // Readings are checked letters, digits and blanks: quoting them is safe.
  if (!isReading(reading)) throw new Error(`Not a reading: ${JSON.stringify(reading)}`);
  return `'${reading}'`;
}

function hex(buffer) {
  return buffer.toString('hex').toUpperCase();
}

// Keys go in as hexadecimal literals, so no character of theirs is SQL.
function gbkKey({ bytes }) {
  return `X'${hex(bytes)}'`;
}

function utf8Key({ char }) {
  return `CAST(X'${hex(Buffer.from(char, 'utf8'))}' AS TEXT)`;
}

function tableSql(table, keyType, entries, key) {
  const lines = [`CREATE TABLE ${table} (Charactor ${keyType} NOT NULL, cantonesePhonetic TEXT NOT NULL);`];
  for (const entry of entries) {
    for (const reading of entry.readings) {
      lines.push(`INSERT INTO ${table} VALUES (${key(entry)}, ${checkedReading(reading)});`);
    }
  }
  lines.push(`CREATE INDEX ${table}_Charactor ON ${table} (Charactor);`);
  return lines;
}

function dictionarySql(gbkEntries, beyondGbkEntries = []) {
  return [
    'PRAGMA journal_mode = OFF;',
    'PRAGMA synchronous = OFF;',
    'BEGIN;',
    ...tableSql('cantonesePhonetic', 'BLOB', gbkEntries, gbkKey),
    ...tableSql('cantonesePhoneticUtf8', 'TEXT', beyondGbkEntries, utf8Key),
    'COMMIT;',
    'VACUUM;',
    '',
  ].join('\n');
}

function writeDictionary(file, gbkEntries, beyondGbkEntries = []) {
  const partial = `${file}.partial`;
  fs.rmSync(partial, { force: true });
  try {
    execFileSync('sqlite3', ['-bail', partial], {
      input: dictionarySql(gbkEntries, beyondGbkEntries),
      stdio: ['pipe', 'ignore', 'inherit'],
      maxBuffer: 64 * 1024 * 1024,
    });
    fs.renameSync(partial, file);
  } finally {
    fs.rmSync(partial, { force: true });
  }
}

module.exports = { writeDictionary, dictionarySql };
