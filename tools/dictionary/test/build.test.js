'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { gbkCharacters } = require('../lib/gbk-characters');
const { chooseReadings } = require('../lib/choose-readings');
const { writeDictionary, dictionarySql } = require('../lib/sqlite-writer');

test('GBK characters: every assigned pair once, in code order, user-defined areas left out', () => {
  const characters = gbkCharacters();
  assert.equal(characters.length, 21791);
  assert.deepEqual([...characters[0].bytes], [0x81, 0x40]);
  const byHex = new Map(characters.map((c) => [c.bytes.toString('hex'), c.char]));
  assert.equal(byHex.get('b0a1'), '啊');
  assert.equal(byHex.get('ced2'), '我');
  assert.equal(byHex.get('a1a1'), '\u3000');
  assert.equal(byHex.has('aaa1'), false, 'user-defined area');
  assert.ok(characters.every((c) => c.bytes[1] !== 0x7f && c.bytes[1] >= 0x40));
});

test('each character takes the readings of the first source that has valid ones', () => {
  const characters = ['甲', '乙', '丙', '丁'].map((char, i) => ({ bytes: Buffer.from([0xb0, 0xa1 + i]), char }));
  const sources = [
    { name: 'first', lookup: (c) => ({ 甲: ['gaap3', 'gaap2'], 乙: ['bad'] })[c] ?? [] },
    { name: 'second', lookup: (c) => ({ 乙: ['jyut6'], 甲: ['never'] })[c] ?? [] },
    { name: 'third', lookup: (c) => ({ 丙: ['bing2'] })[c] ?? [] },
  ];
  const { entries, perSource } = chooseReadings(characters, sources);
  assert.deepEqual(entries.map((e) => [e.char, e.readings, e.source]), [
    ['甲', ['gaap3', 'gaap2'], 'first'],
    ['乙', ['jyut6'], 'second'],
    ['丙', ['bing2'], 'third'],
  ]);
  assert.deepEqual(perSource, { first: 1, second: 1, third: 1 });
});

test('the written database keeps each character\'s readings in order and finds them by bytes', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dictionary-'));
  try {
    const file = path.join(folder, 'test.db');
    writeDictionary(file, [
      { bytes: Buffer.from([0xbb, 0xe1]), readings: ['wui6', 'wui5', 'kui2'] },
      { bytes: Buffer.from([0xce, 0xd2]), readings: ['ngo5', 'o5'] },
    ]);
    const query = (sql) => execFileSync('sqlite3', [file, sql]).toString().trim().split('\n');
    assert.deepEqual(query("SELECT cantonesePhonetic FROM cantonesePhonetic WHERE Charactor = X'BBE1'"), ['wui6', 'wui5', 'kui2']);
    assert.deepEqual(query("SELECT typeof(Charactor), count(*) FROM cantonesePhonetic GROUP BY 1"), ['blob|5']);
    assert.deepEqual(fs.readdirSync(folder), ['test.db'], 'no partial file is left behind');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('a reading that is not Jyutping never reaches the SQL text', () => {
  assert.throws(() => dictionarySql([{ bytes: Buffer.from([0xb0, 0xa1]), readings: ["a1'); DROP TABLE x; --"] }]), /Not a reading/);
});
