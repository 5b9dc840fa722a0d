// Skin loading and skin drawing.
//
// BM_LoadSkin reads a whole skin of each kind from memory; BM_InflateAlone
// only inflates the same file's zlib stream into a buffer (the target: a
// load within 2x of that). BM_NineSlice draws a picture object with margins
// over a 1920x1080 bitmap; BM_PlainCopy copies the same area 1:1.
#include "skin/objects/BitmapObjects.h"
#include "skin/source/SkinFilterRegistry.h"
#include "skin/source/SkinSource.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Stream.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
// The benchmark argument indexes this array, so its order fixes which kind each run measures.
const char* const Kinds[] = {"uskn", "kskn", "xskn", "mskn"};

// A picture like a skin sheet: colour ramps in bands, key-colour gaps.
std::unique_ptr<TLuBitmap> SkinSheet(const std::string& name, int width, int height) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetName(name);
  bitmap->SetSize(width, height);
  const TKColor bases[] = {0xFF3366CC, 0xFFCC9933, 0xFF66AA44, 0xFF888888};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Bands are 48 pixels wide, and every fifth band (x from 192 to 239 in each 240-pixel span)
      // is left as the transparent key colour.
      const int band = (x / 48) % 5;
      // The raise amount (y * 7 + x) % 96 stays between 0 and 95.
      bitmap->SetPixel(x, y, band < 4 ? RaisedColor(bases[band], uint8_t((y * 7 + x) % 96)) : ckTransparent);
    }
  return bitmap;
}

TLuBitmapObject* PictureObject(TComponent* owner, const std::string& name, const std::string& bitmap,
                               const TRect& rect, int margin) {
  auto* object = new TLuBitmapObject(owner);
  object->SetName(name);
  TLuBitmapLink link(nullptr, bitmap, rect);
  object->SetBitmap(&link);
  object->SetMarginLeft(margin);
  object->SetMarginRight(margin);
  object->SetMarginTop(margin);
  object->SetMarginBottom(margin);
  return object;
}

// About 1.3 MB of pictures and sixty objects, like a full window skin.
void FillBenchSkin(TLuSkinSource& source) {
  source.Bitmaps().Add(SkinSheet("frame", 512, 512));
  source.Bitmaps().Add(SkinSheet("buttons", 256, 256));
  source.Bitmaps().Add(SkinSheet("bars", 512, 64));
  for (int i = 0; i < 20; ++i) {
    std::unique_ptr<TLuBitmapObject> top(
        PictureObject(nullptr, "Object" + std::to_string(i), "frame", {0, 0, 64 + i, 64 + i}, 8));
    // The parts are reached only through their owner, top; no other reference to them is kept.
    for (int j = 0; j < 2; ++j) PictureObject(top.get(), "Part" + std::to_string(j), "buttons", {0, 0, 16, 16}, 4);
    source.Add(std::move(top));
  }
  // Bitmaps are attached and AfterLoad is called only after every object has been added to the
  // source.
  for (int i = 0; i < source.GetCount(); ++i) {
    source.ObjectAt(i)->SetBitmaps(&source.Bitmaps());
    source.ObjectAt(i)->AfterLoad();
  }
}

const TLuSkinFilterClass& KindOf(int index) {
  // The filter is picked by the extension of a made-up file name.
  return *GetSkinFilterByFileName(std::string("bench.") + Kinds[index]);
}

// The bench skin as a file of the given kind, made once per kind.
const std::string& SkinFile(int index) {
  // This cache is built on the first call for each kind, so neither benchmark times the writing,
  // and both read the same bytes; an entry that is still empty is rebuilt.
  static std::string files[4];
  if (files[index].empty()) {
    TLuSkinSource source(nullptr);
    FillBenchSkin(source);
    TStringStream file;
    std::unique_ptr<TLuSkinFilter> writer = KindOf(index).Create();
    writer->SetSkinSource(&source);
    writer->WriteSkin(file);
    files[index] = file.DataString();
  }
  return files[index];
}

void BM_LoadSkin(benchmark::State& state) {
  const int index = int(state.range(0));
  TStringStream file(SkinFile(index));
  for (auto _ : state) {
    // ReadSkin advances the stream, so it is rewound before every read.
    file.SetPosition(0);
    // A fresh source each iteration means every load starts empty.
    TLuSkinSource source(nullptr);
    std::unique_ptr<TLuSkinFilter> reader = KindOf(index).Create();
    reader->SetSkinSource(&source);
    reader->ReadSkin(file);
    benchmark::DoNotOptimize(source.GetCount());
  }
  // Bytes count the stored file size, so the throughput lines up with BM_InflateAlone.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SkinFile(index).size()));
  state.SetLabel(Kinds[index]);
}
BENCHMARK(BM_LoadSkin)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_InflateAlone(benchmark::State& state) {
  const int index = int(state.range(0));
  const std::string& file = SkinFile(index);
  // The buffer is 64 << 20 = 67,108,864 bytes, and it must hold the whole inflated body because
  // Z_FINISH inflates in a single call.
  std::vector<uint8_t> body(size_t(64) << 20);
  for (auto _ : state) {
    z_stream z{};
    inflateInit(&z);
    // The first 4 bytes of the file are skipped, and inflating starts at offset 4.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data() + 4));
    z.avail_in = uInt(file.size() - 4);
    z.next_out = body.data();
    z.avail_out = uInt(body.size());
    // With Z_FINISH, only Z_STREAM_END means all input was consumed and the output fit.
    if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate failed");
    inflateEnd(&z);
    benchmark::DoNotOptimize(body.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
  state.SetLabel(Kinds[index]);
}
// The range starts at 1, so kind 0 ("uskn") is not inflated alone.
BENCHMARK(BM_InflateAlone)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

std::unique_ptr<TLuBitmap> Screen() {
  auto screen = std::make_unique<TLuBitmap>();
  screen->SetSize(ScreenWidth, ScreenHeight);
  screen->Clear(0xFF000000);
  return screen;
}

// A 64x64 picture with 8-pixel margins over the whole screen (0: tiled
// middle and edges, 1: stretched).
void BM_NineSlice(benchmark::State& state) {
  TLuBitmapList bitmaps;
  bitmaps.Add(SkinSheet("frame", 64, 64));
  std::unique_ptr<TLuBitmapObject> object(PictureObject(nullptr, "Frame", "frame", {0, 0, 64, 64}, 8));
  object->SetTileStyle(state.range(0) == 0 ? tsTile : tsStretch);
  // The edges use the same tiling style as the middle, so the argument switches the whole picture.
  object->SetBorderTileStyle(object->TileStyle());
  object->SetBitmaps(&bitmaps);
  // As in FillBenchSkin, bitmaps are set before AfterLoad.
  object->AfterLoad();
  // Bounds cover the whole screen, so each Draw fills all 1920 x 1080 pixels counted below.
  object->SetBoundsRect({0, 0, ScreenWidth, ScreenHeight});
  auto screen = Screen();
  for (auto _ : state) {
    object->Draw(*screen->DC());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * ScreenWidth * ScreenHeight);
  state.SetLabel(state.range(0) == 0 ? "tiled" : "stretched");
}
BENCHMARK(BM_NineSlice)->Arg(0)->Arg(1);

void BM_PlainCopy(benchmark::State& state) {
  auto picture = SkinSheet("screen", ScreenWidth, ScreenHeight);
  auto screen = Screen();
  for (auto _ : state) {
    // The full-screen sheet is copied 1:1 as the yardstick for BM_NineSlice over the same area.
    picture->Draw(*screen->DC(), 0, 0, false);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * ScreenWidth * ScreenHeight);
}
BENCHMARK(BM_PlainCopy);

}  // namespace

BENCHMARK_MAIN();
