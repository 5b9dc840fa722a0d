'use strict';
// The three sources of readings. Each is { lookup(char) -> readings most
// likely first (empty when the source lacks the character), characters() ->
// the characters it knows }:
// - rime-cantonese's character list, ordered by its weights, highest first; a
//   reading without a weight is the character's main one, and one weighted 0%
//   (practically unused) comes last;
// - to-jyutping's per-character candidate lists, already ordered by likelihood
//   (it cannot list its characters: the ideograph blocks are asked one by one);
// - Unihan's kCantonese, one reading per character.
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

// CJK Unified Ideographs with extensions A to H, and the compatibility block.
const IDEOGRAPH_BLOCKS = [[0x3400, 0x4dbf], [0x4e00, 0x9fff], [0xf900, 0xfaff], [0x20000, 0x323af]];

function toJyutpingSource() {
  const { getJyutpingCandidates } = require('to-jyutping');
  const lookup = (char) => {
    const [entry] = getJyutpingCandidates(char);
    return entry ? entry[1] : [];
  };
  const characters = () => {
    const known = [];
    for (const [first, last] of IDEOGRAPH_BLOCKS) {
      for (let codePoint = first; codePoint <= last; codePoint++) {
        const char = String.fromCodePoint(codePoint);
        if (lookup(char).length > 0) known.push(char);
      }
    }
    return known;
  };
  return { lookup, characters };
}

function mapSource(readings) {
  return { lookup: (char) => readings.get(char) ?? [], characters: () => [...readings.keys()] };
}

// A weight of "5%" is 5; a line without a weight is the character's usual
// reading and counts as 100%.
function parseRimeWeight(field) {
  if (field === undefined || field.trim() === '') return 100;
  const weight = Number.parseFloat(field);
  if (Number.isNaN(weight)) throw new Error(`Bad weight "${field}" in the rime character list`);
  return weight;
}

// Parses the text of a rime dictionary (YAML header ended by "...", then
// tab-separated lines "character reading [weight]").
function parseRimeCharacters(text) {
  const byChar = new Map();
  const lines = text.split('\n');
  const bodyStart = lines.findIndex((line) => line.trimEnd() === '...');
  if (bodyStart < 0) throw new Error('The rime character list has no end of header ("...")');
  let order = 0;
  for (const line of lines.slice(bodyStart + 1)) {
    if (line.trim() === '' || line.startsWith('#')) continue;
    const [char, reading, weight] = line.replace(/\r$/, '').split('\t');
    if ([...char].length !== 1 || reading === undefined) continue;
    if (!byChar.has(char)) byChar.set(char, []);
    byChar.get(char).push({ reading, weight: parseRimeWeight(weight), order: order++ });
  }
  const readings = new Map();
  for (const [char, entries] of byChar) {
    entries.sort((a, b) => b.weight - a.weight || a.order - b.order);
    readings.set(char, entries.map((entry) => entry.reading));
  }
  return readings;
}

function rimeSource(file) {
  return mapSource(parseRimeCharacters(fs.readFileSync(file, 'utf8')));
}

// Parses Unihan_Readings.txt text: "U+XXXX<TAB>kCantonese<TAB>reading ...".
function parseUnihanCantonese(text) {
  const readings = new Map();
  for (const line of text.split('\n')) {
    const [codePoint, field, value] = line.split('\t');
    if (field !== 'kCantonese' || !codePoint.startsWith('U+') || value === undefined) continue;
    const char = String.fromCodePoint(Number.parseInt(codePoint.slice(2), 16));
    readings.set(char, [value.trim().split(/\s+/)[0]]);
  }
  return readings;
}

// Debian ships the readings file either plain or compressed with bzip2.
function readUnihanReadings(folder) {
  const plain = path.join(folder, 'Unihan_Readings.txt');
  if (fs.existsSync(plain)) return fs.readFileSync(plain, 'utf8');
  const compressed = `${plain}.bz2`;
  if (fs.existsSync(compressed)) {
    return execFileSync('bzcat', [compressed], { maxBuffer: 256 * 1024 * 1024 }).toString('utf8');
  }
  throw new Error(`Neither ${plain} nor ${compressed} exists (Debian package unicode-data)`);
}

function unihanSource(folder) {
  return mapSource(parseUnihanCantonese(readUnihanReadings(folder)));
}

module.exports = {
  toJyutpingSource,
  rimeSource,
  unihanSource,
  parseRimeCharacters,
  parseUnihanCantonese,
};
