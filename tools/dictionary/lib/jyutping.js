'use strict';
// What counts as a reading: one or more Jyutping syllables (lower-case letters
// and a tone digit 1-6) separated by single blanks. A reading also names its
// sound file, so nothing else may pass.
const READING = /^[a-z]+[1-6]( [a-z]+[1-6])*$/;

function isReading(text) {
  return READING.test(text);
}

// Keeps the valid readings in their order, each once.
function cleanReadings(candidates) {
  const seen = new Set();
  const readings = [];
  for (const candidate of candidates) {
    const reading = candidate.trim();
    if (isReading(reading) && !seen.has(reading)) {
      seen.add(reading);
      readings.push(reading);
    }
  }
  return readings;
}

module.exports = { isReading, cleanReadings };
