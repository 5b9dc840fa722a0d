/*
 * Decodes and encodes PNG through libpng, reading from and writing to memory buffers via
 * callbacks. Each libpng call that can fail sits in a *Step function with its own setjmp. On
 * failure, OnPngError copies the message into a TPngError and longjmps there, the step returns
 * false, and the caller throws EImageError with that text. TPngHandle owns the libpng structures,
 * so they are freed on every exit, including exceptions. Reading runs info, then the size check,
 * transforms, row layout check and decoding straight into the surface rows. Writing collects
 * libpng's output in a byte vector.
 */
#include "platform/image/PngFile.h"

#include "platform/image/FileBytes.h"
#include "platform/image/ImageError.h"
#include "platform/image/ImageLimits.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

// libpng reports errors through a callback that must not return. We let it
// longjmp back to a setjmp in a small step function that holds no C++ objects,
// and turn the saved message into an exception once back in C++ code.

namespace {

// IsPng checks this signature before libpng sees the data.
constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

struct TPngError {
  // A plain array filled with snprintf, so storing the message needs no allocation just before the
  // longjmp. Longer messages are cut to 199 characters.
  char Text[200] = {};
};

struct TPngSource {
  std::span<const uint8_t> Data;
  size_t Position = 0;
};

struct TPngSink {
  std::vector<uint8_t>* Bytes = nullptr;
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<TPngError*>(png_get_error_ptr(png));
  // The "%s" keeps the message from being read as a format.
  std::snprintf(error->Text, sizeof error->Text, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are dropped; only errors fail a step.
void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromSource(png_structp png, png_bytep out, size_t length) {
  auto* source = static_cast<TPngSource*>(png_get_io_ptr(png));
  // Comparing against the remaining length avoids overflow. png_error longjmps to the active step,
  // so the memcpy is skipped.
  if (length > source->Data.size() - source->Position) png_error(png, "truncated");
  std::memcpy(out, source->Data.data() + source->Position, length);
  source->Position += length;
}

void WriteToSink(png_structp png, png_bytep data, size_t length) {
  auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    sink->Bytes->insert(sink->Bytes->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    failed = true;  // png_error must not jump out of a handler
  }
  // The error is raised here, after the catch block has been left.
  if (failed) png_error(png, "out of memory");
}

void FlushSink(png_structp) {}

bool ReadInfoStep(png_structp png, png_infop info) {
  // setjmp returns nonzero when OnPngError jumps back. This frame holds no objects with
  // destructors for the jump to skip.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

// Sets the transforms that give 8-bit B, G, R, A bytes, the memory order of
// surface pixels.
bool SetTransformsStep(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  // Palettes, low bit depths and transparency chunks become 8-bit channels. Then 16-bit channels
  // are scaled to 8 bits, grey becomes RGB, a 0xFF alpha is added where none exists, and R and B
  // are swapped.
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  // Lets png_read_image return whole rows for interlaced images as well.
  png_set_interlace_handling(png);
  // Updates the row byte count to reflect the transforms, which ReadPng checks afterwards.
  png_read_update_info(png, info);
  return true;
}

// Deflate packs at most about 1032 bytes into one, so a header promising more
// rows than the file could hold is refused before the pixels are allocated.
void CheckPlausibleSize(png_structp png, png_infop info, size_t fileSize) {
  constexpr uint64_t MaxDeflateRatio = 1032;
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  CheckImageSize(width, height);
  // Called before the transforms, so this is the stored row size; the +1 is each row's filter
  // byte. For example, 1000 RGBA rows of 4000 bytes give 4,001,000, which needs a file of at least
  // 3877 bytes.
  const uint64_t rawSize = uint64_t(height) * (uint64_t(png_get_rowbytes(png, info)) + 1);
  if (rawSize > uint64_t(fileSize) * MaxDeflateRatio) throw EImageError("image size too large for the data");
}

bool ReadRowsStep(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  // Reads the chunks after the pixel data and discards them; errors there still fail the read.
  png_read_end(png, nullptr);
  return true;
}

bool WriteStep(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Surface rows are B, G, R, A in memory, so libpng swaps them to the R, G, B, A order the header
  // declares.
  png_set_bgr(png);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

enum class TPngDirection { Read, Write };

// Owns libpng's state and info structures for one read or write.
class TPngHandle {
public:
  // The error struct's address becomes libpng's error pointer for OnPngError. A constructor that
  // throws gets no destructor call, so it frees partly created state itself.
  TPngHandle(TPngDirection direction, TPngError& error) : FDirection(direction) {
    FPng = direction == TPngDirection::Read
               ? png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning)
               : png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (FPng) FInfo = png_create_info_struct(FPng);
    if (!FInfo) {
      Destroy();
      throw std::bad_alloc();
    }
  }
  ~TPngHandle() { Destroy(); }
  TPngHandle(const TPngHandle&) = delete;
  TPngHandle& operator=(const TPngHandle&) = delete;

  png_structp Png() const { return FPng; }
  png_infop Info() const { return FInfo; }

private:
  void Destroy() {
    if (FDirection == TPngDirection::Read)
      png_destroy_read_struct(&FPng, &FInfo, nullptr);
    else
      png_destroy_write_struct(&FPng, &FInfo);
  }

  TPngDirection FDirection;
  png_structp FPng = nullptr;
  png_infop FInfo = nullptr;
};

template <class TSurfaceRef>
std::vector<png_bytep> RowPointers(TSurfaceRef& surface) {
  // One pointer per surface row for libpng. The const_cast lets WritePng pass its const surface,
  // since libpng's row type is not const.
  std::vector<png_bytep> rows(size_t(surface.Height()));
  for (int y = 0; y < surface.Height(); ++y)
    rows[size_t(y)] = reinterpret_cast<png_bytep>(const_cast<TPixel*>(surface.Row(y)));
  return rows;
}

}  // namespace

bool IsPng(std::span<const uint8_t> data) {
  return data.size() >= sizeof PngSignature && std::equal(std::begin(PngSignature), std::end(PngSignature), data.begin());
}

TSurface ReadPng(std::span<const uint8_t> data) {
  if (!IsPng(data)) throw EImageError("not a PNG file");
  TPngError error;
  TPngSource source{data, 0};
  TPngHandle handle(TPngDirection::Read, error);
  png_set_read_fn(handle.Png(), &source, ReadFromSource);
  // Uses the text that OnPngError saved before jumping.
  const auto fail = [&] { throw EImageError(std::string("invalid PNG: ") + error.Text); };
  if (!ReadInfoStep(handle.Png(), handle.Info())) fail();
  // Runs outside any step, so its EImageError unwinds normally through the handle.
  CheckPlausibleSize(handle.Png(), handle.Info(), data.size());
  if (!SetTransformsStep(handle.Png(), handle.Info())) fail();
  const png_uint_32 width = png_get_image_width(handle.Png(), handle.Info());
  const png_uint_32 height = png_get_image_height(handle.Png(), handle.Info());
  // libpng writes this many bytes into each row pointer, so it must equal 4 bytes per pixel; a
  // width of 100 needs 400.
  if (png_get_rowbytes(handle.Png(), handle.Info()) != size_t(width) * 4)
    throw EImageError("unexpected PNG row layout");

  // CheckImageSize has bounded both sides by MaxImagePixels, so the int casts keep their values.
  TSurface surface(static_cast<int>(width), static_cast<int>(height));
  std::vector<png_bytep> rows = RowPointers(surface);
  if (!ReadRowsStep(handle.Png(), rows.data())) fail();
  return surface;
}

std::vector<uint8_t> WritePng(const TSurface& surface) {
  // A zero width or height cannot go into the PNG header.
  if (surface.IsEmpty()) throw EImageError("cannot write an empty image");
  TPngError error;
  std::vector<uint8_t> bytes;
  // bytes is declared before handle, so it outlives the handle that writes into it.
  TPngSink sink{&bytes};
  TPngHandle handle(TPngDirection::Write, error);
  png_set_write_fn(handle.Png(), &sink, WriteToSink, FlushSink);
  std::vector<png_bytep> rows = RowPointers(surface);
  if (!WriteStep(handle.Png(), handle.Info(), png_uint_32(surface.Width()), png_uint_32(surface.Height()), rows.data()))
    throw EImageError(std::string("cannot write PNG: ") + error.Text);
  return bytes;
}

TSurface LoadPngFile(const std::filesystem::path& path) {
  return DecodeFile(path, ReadPng);
}

void SavePngFile(const std::filesystem::path& path, const TSurface& surface) {
  // The file is written only after encoding succeeds, and encoding errors carry the path.
  const std::vector<uint8_t> bytes = WithErrorContext(path.string(), [&] { return WritePng(surface); });
  WriteFileBytes(path, bytes);
}
