// Masks written as pictures: one row of text per mask row, one character per
// cell. '.' is 0, '#' is 255, and a legend names every other value.
#pragma once

#include "frame/effects/EffectMasks.h"

#include <map>
#include <string>
#include <vector>

using TMaskLegend = std::map<char, uint8_t>;

inline std::string MaskPicture(const std::vector<uint8_t>& cells, int width, const TMaskLegend& legend) {
  std::string picture;
  for (size_t i = 0; i < cells.size(); ++i) {
    char symbol = '?';
    if (cells[i] == 0) symbol = '.';
    else if (cells[i] == 255) symbol = '#';
    for (const auto& [name, value] : legend)
      if (value == cells[i]) symbol = name;
    picture += symbol;
    if ((int(i) + 1) % width == 0) picture += '\n';
  }
  return picture;
}

// The mask an effect procedure fills for a progress, cleared first.
inline std::vector<uint8_t> EffectMask(TEffectProc procedure, int width, int height, int progress) {
  std::vector<uint8_t> cells(size_t(width) * size_t(height), 0);
  procedure({cells.data(), width, height}, progress);
  return cells;
}
