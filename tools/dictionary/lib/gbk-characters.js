'use strict';
// Every assigned double-byte GBK character, in code order, with its Unicode
// form. The decoding is glibc's own "GBK" converter (the one the program uses
// at run time), so the stored bytes are exactly those the program looks up.
const { execFileSync } = require('node:child_process');

const LEAD_FIRST = 0x81;
const LEAD_LAST = 0xfe;
const TRAIL_FIRST = 0x40;
const TRAIL_LAST = 0xfe;
const NOT_A_TRAIL = 0x7f;

function allByteSequences() {
  const pairs = [];
  for (let lead = LEAD_FIRST; lead <= LEAD_LAST; lead++) {
    for (let trail = TRAIL_FIRST; trail <= TRAIL_LAST; trail++) {
      if (trail !== NOT_A_TRAIL) pairs.push([lead, trail]);
    }
  }
  return pairs;
}

// One converter run for all pairs: each pair is followed by a line feed, which
// can never be a trail byte, so output line i belongs to pair i. With -c an
// unassigned pair leaves its line empty.
function decodeWithIconv(pairs) {
  const input = Buffer.alloc(pairs.length * 3);
  pairs.forEach(([lead, trail], i) => {
    input[i * 3] = lead;
    input[i * 3 + 1] = trail;
    input[i * 3 + 2] = 0x0a;
  });
  const output = execFileSync('iconv', ['-c', '-f', 'GBK', '-t', 'UTF-8'], {
    input,
    maxBuffer: 16 * 1024 * 1024,
  });
  return output.toString('utf8').split('\n');
}

function isSingleNonAscii(text) {
  const codePoints = [...text];
  return codePoints.length === 1 && text.codePointAt(0) >= 0x80;
}

// Returns [{ bytes: Buffer(2), char: string }] for every assigned character.
function gbkCharacters() {
  const pairs = allByteSequences();
  const lines = decodeWithIconv(pairs);
  const characters = [];
  pairs.forEach((pair, i) => {
    if (isSingleNonAscii(lines[i] ?? '')) {
      characters.push({ bytes: Buffer.from(pair), char: lines[i] });
    }
  });
  return characters;
}

module.exports = { gbkCharacters };
