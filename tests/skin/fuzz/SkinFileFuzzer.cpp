// Fuzzes reading one kind of skin file (SKIN_KIND, e.g. "kskn"): any bytes
// either read into a skin or fail with one of the toolkit's errors, without
// reading past the data or allocating what it does not hold. A skin that
// reads is written again and must read back.
#include "skin/source/SkinFilterRegistry.h"
#include "skin/source/SkinSource.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Stream.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Reads `stream` into `source`; false when the skin is refused.
bool Read(const TLuSkinFilterClass& kind, TStream& stream, TLuSkinSource& source) {
  std::unique_ptr<TLuSkinFilter> filter = kind.Create();
  filter->SetSkinSource(&source);
  try {
    filter->ReadSkin(stream);
  } catch (const Exception&) {
    return false;
  }
  source.CheckingObject();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TLuSkinFilterClass& kind = *GetSkinFilterByFileName("fuzz." SKIN_KIND);
  TStringStream input(std::string(reinterpret_cast<const char*>(data), size));
  TLuSkinSource source(nullptr);
  if (!Read(kind, input, source)) return 0;

  TMemoryStream written;
  std::unique_ptr<TLuSkinFilter> writer = kind.Create();
  writer->SetSkinSource(&source);
  writer->WriteSkin(written);
  written.SetPosition(0);
  TLuSkinSource again(nullptr);
  if (!Read(kind, written, again) || again.GetCount() != source.GetCount()) std::abort();
  return 0;
}
