'use strict';
// The whole builder on the installed sources: curated readings by default,
// every variant with --all-variants.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const BUILDER = path.join(__dirname, '..', 'build-dictionary.js');

function buildAndRead(options, gbkHex) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dictionary-'));
  try {
    const file = path.join(folder, 'test.db');
    execFileSync('node', [BUILDER, ...options, file], { stdio: 'ignore' });
    const readings = (sql) => execFileSync('sqlite3', [file, sql]).toString().trim().split('\n').filter(Boolean);
    return Object.fromEntries(Object.entries(gbkHex).map(([char, hex]) => [char,
      readings(`SELECT cantonesePhonetic FROM cantonesePhonetic WHERE Charactor = X'${hex}'`)]));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

const CHARACTERS = { 我: 'CED2', 係: '8253', 呢: 'C4D8' };

test('by default the curated list decides: main reading first, rarer ones after, practically unused last', () => {
  assert.deepEqual(buildAndRead([], CHARACTERS), {
    我: ['ngo5'],
    係: ['hai6'],
    呢: ['ne1', 'nei1', 'ni1', 'le1', 'nei4'],
  });
});

test('--all-variants keeps every variant to-jyutping lists', () => {
  const readings = buildAndRead(['--all-variants'], CHARACTERS);
  assert.deepEqual(readings.我, ['ngo5', 'o5']);
  assert.deepEqual(readings.係, ['hai6', 'hai2', 'hai5', 'e6']);
  assert.equal(readings.呢.length, 11);
});

test('a wrong command line is refused with the usage', () => {
  assert.throws(() => execFileSync('node', [BUILDER, '--all-variants'], { stdio: 'pipe' }), /Usage/);
});
