'use strict';
// The characters outside GBK that the sources know: every single non-ASCII
// code point listed by a source and missing from GBK, private-use areas left
// out, in code point order. They are stored under their UTF-8 text.
function isPrivateUse(codePoint) {
  return (codePoint >= 0xe000 && codePoint <= 0xf8ff) || codePoint >= 0xf0000;
}

// gbk: [{ char }]; sources: [{ characters() -> string[] }]. Returns [{ char }].
function beyondGbkCharacters(gbk, sources) {
  const inGbk = new Set(gbk.map(({ char }) => char));
  const found = new Set();
  for (const source of sources) {
    for (const char of source.characters()) {
      const codePoints = [...char];
      if (codePoints.length !== 1 || inGbk.has(char)) continue;
      const codePoint = char.codePointAt(0);
      if (codePoint >= 0x80 && !isPrivateUse(codePoint)) found.add(char);
    }
  }
  return [...found].sort((a, b) => a.codePointAt(0) - b.codePointAt(0)).map((char) => ({ char }));
}

module.exports = { beyondGbkCharacters };
