// A small skin for the skin-file and manager tests: header strings, two
// bitmaps (one with see-through pixels) and two object trees, a frame whose
// client object is masked until the skin is loaded, and a button.
#pragma once

#include "skin/source/SkinSource.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Colours of the 3x3 "frame" picture.
constexpr TKColor SampleRed = 0xFF123456;
constexpr TKColor SampleMagenta = 0xFFFF00FF;      // the drawing key: read back as ckTransparent
constexpr TKColor SampleNearMagenta = 0xFFFB04FA;  // within 5 of the key in every channel
constexpr TKColor SampleMixed = 0xFF1280FF;         // 5-bit form: 0xFF1084FF

void FillSampleSkin(TLuSkinSource& source);
// The text record of an object, as a skin stores it: equal texts, equal objects.
std::string ObjectRecord(TLuSkinObject& object);
// A folder for this test's files, under the build folder, emptied.
std::filesystem::path TestFolder(const std::string& name);
std::vector<uint8_t> FileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
