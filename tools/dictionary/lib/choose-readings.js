'use strict';
// For each character, the readings of the first source that has any valid
// reading for it; sources are asked in order of trust.
const { cleanReadings } = require('./jyutping');

// characters: [{ char, ... }]; sources: [{ name, lookup(char) -> string[] }].
// Returns { entries: [{ ...character, readings, source }], perSource: { name: count } }.
function chooseReadings(characters, sources) {
  const perSource = Object.fromEntries(sources.map((source) => [source.name, 0]));
  const entries = [];
  for (const character of characters) {
    for (const source of sources) {
      const readings = cleanReadings(source.lookup(character.char));
      if (readings.length > 0) {
        entries.push({ ...character, readings, source: source.name });
        perSource[source.name]++;
        break;
      }
    }
  }
  return { entries, perSource };
}

module.exports = { chooseReadings };
