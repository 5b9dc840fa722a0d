'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { parseRimeCharacters, parseUnihanCantonese } = require('../lib/reading-sources');
const { cleanReadings } = require('../lib/jyutping');

const RIME_FIXTURE = [
  '# comment',
  '---',
  'name: test',
  '...',
  '',
  '啊\ta3\t0%',
  '啊\taa2\t3%',
  '啊\taa3',
  '啊\tngaa1\t3%',
  '# a comment line in the body',
  '上堂\tsoeng5 tong4',
  '兙\tsap6 hak1',
].join('\n');

test('rime readings are ordered by weight, a missing weight being the usual reading', () => {
  const readings = parseRimeCharacters(RIME_FIXTURE);
  // Equal weights keep the file's order.
  assert.deepEqual(readings.get('啊'), ['aa3', 'aa2', 'ngaa1', 'a3']);
  assert.deepEqual(readings.get('兙'), ['sap6 hak1']);
  assert.equal(readings.has('上堂'), false, 'words are not characters');
});

test('a rime list without the end of its header is refused', () => {
  assert.throws(() => parseRimeCharacters('name: x\n啊\taa3\n'), /end of header/);
});

test('Unihan gives one reading per character and ignores other fields', () => {
  const readings = parseUnihanCantonese(
    'U+3400\tkCantonese\tjau1\nU+3401\tkMandarin\ttiàn\nU+3402\tkCantonese\thei2 hei3\n# note\n');
  assert.deepEqual([...readings], [['㐀', ['jau1']], ['㐂', ['hei2']]]);
});

test('only well-formed Jyutping survives, each reading once, in order', () => {
  const cases = [
    [['ngo5', 'o5'], ['ngo5', 'o5']],
    [['ngo5', 'ngo5', ' o5 '], ['ngo5', 'o5']],
    [['sap6 hak1'], ['sap6 hak1']],
    [['', 'ngo', 'ngo7', 'Ngo5', 'ngo5  o5', '../ngo5', "ngo5'"], []],
  ];
  for (const [input, expected] of cases) assert.deepEqual(cleanReadings(input), expected, JSON.stringify(input));
});
