'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { beyondGbkCharacters } = require('../lib/beyond-gbk-characters');
const { writeDictionary } = require('../lib/sqlite-writer');

test('characters outside GBK: single non-ASCII code points GBK lacks, private use left out, in code order', () => {
  const gbk = [{ char: '我' }, { char: '佢' }];
  const sources = [
    { characters: () => ['𨋢', '我', 'a', '上堂', '\ue000'] },
    { characters: () => ['𠮶', '𨋢', '㑇'] },
  ];
  assert.deepEqual(beyondGbkCharacters(gbk, sources).map(({ char }) => char), ['㑇', '𠮶', '𨋢']);
});

test('characters outside GBK are stored under their UTF-8 text, readings in order', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dictionary-'));
  try {
    const file = path.join(folder, 'test.db');
    writeDictionary(file, [{ bytes: Buffer.from([0xce, 0xd2]), readings: ['ngo5'] }],
      [{ char: '𠮶', readings: ['go2', 'go4'] }, { char: "'", readings: ['dou6'] }]);
    const query = (sql) => execFileSync('sqlite3', [file, sql]).toString().trim().split('\n');
    assert.deepEqual(query("SELECT cantonesePhonetic FROM cantonesePhoneticUtf8 WHERE Charactor = '𠮶'"), ['go2', 'go4']);
    assert.deepEqual(query("SELECT typeof(Charactor), hex(Charactor) FROM cantonesePhoneticUtf8 WHERE cantonesePhonetic = 'dou6'"),
      ['text|27'], 'a key is data, never SQL');
    assert.deepEqual(query("SELECT cantonesePhonetic FROM cantonesePhonetic WHERE Charactor = X'CED2'"), ['ngo5']);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
