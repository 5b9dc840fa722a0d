// Test helper: a surface drawn as lines of characters, one per pixel, so a
// failing check shows the whole picture.
#pragma once

#include "platform/gfx/Surface.h"

#include <map>
#include <string>
#include <vector>

using TLegend = std::map<TPixel, char>;

// Pixels missing from the legend show as '?'.
inline std::vector<std::string> Picture(const TSurface& s, const TLegend& legend) {
  std::vector<std::string> lines;
  for (int y = 0; y < s.Height(); ++y) {
    std::string line;
    for (int x = 0; x < s.Width(); ++x) {
      auto it = legend.find(s.GetPixel(x, y));
      line += it == legend.end() ? '?' : it->second;
    }
    lines.push_back(line);
  }
  return lines;
}

inline TSurface FilledSurface(int w, int h, TPixel p) {
  TSurface s(w, h);
  s.Fill(s.Bounds(), p);
  return s;
}
