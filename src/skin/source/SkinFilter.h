// Skin filters: one class per kind of skin file, each reading and writing a
// whole skin (envelope and body) for a TLuSkinSource.
//
//   kind   class                          envelope                 body
//   uskn   TLuSkinFilterUncompressed      none                     standard
//   kskn   TLuSkinFilterCompressed        "VXLZ" + zlib level 1    standard
//   xskn   TLuSkinFilterUltraCompressed   "VXLZ" + zlib level 9    standard
//   mskn   TLuSkinFilterMaxCompression    as xskn                  maximum
//
// Body: five strings (SkinName, SkinVersion, Author, AuthorEMail, AuthorURL),
// a bitmap count and the bitmap records, an object count and the object
// records; a string is a 32-bit byte count and the bytes. Standard bitmaps are
// TLuBitmap stream records (magenta keyed to ckTransparent on reading),
// standard objects the text form; maximum bitmaps are a name and a 16-bit BMP
// file (5 bits per colour; near-key pixels come back as exactly
// ckTransparent), maximum objects the binary form.
//
// Reading checks every length and count against the data before allocating,
// skips object records of unknown classes whole and fails with
// ESkinReadError naming the record; the tag before a zlib stream is not
// checked. Reading fills the source it is given from a Clear() on, so callers
// that must keep a skin read into a fresh source (TLuSkinSource does).
#pragma once

#include "skin/source/SkinBodyReader.h"
#include "skin/source/ZlibStreams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TLuSkinSource;
class TLuSkinFilter;
class TStream;

// What the registry knows of a filter class without making one.
struct TLuSkinFilterClass {
  std::string_view FileExtension;  // without the dot
  std::string_view FilterName;
  std::unique_ptr<TLuSkinFilter> (*Create)();
};

class TLuSkinFilter {
public:
  virtual ~TLuSkinFilter() = default;

  void SetSkinSource(TLuSkinSource* source) { FSource = source; }
  virtual const TLuSkinFilterClass& FilterClass() const = 0;
  std::string_view GetFileExtension() const { return FilterClass().FileExtension; }
  std::string_view GetFilterName() const { return FilterClass().FilterName; }

  // A whole skin at the stream's position. Nothing happens without a source.
  virtual void ReadSkin(TStream& stream) = 0;
  virtual void WriteSkin(TStream& stream) = 0;
  // The body alone; reading needs a stream whose size is known.
  virtual void ReadSkinSource(TStream& stream);
  virtual void WriteSkinSource(TStream& stream);

protected:
  // The "VXLZ" tag and a zlib stream of the body (ReadSkinSource/WriteSkinSource).
  void ReadCompressed(TStream& stream);
  void WriteCompressed(TStream& stream, TCompressionLevel level);
  // The parts both body variants share.
  void ReadHeader(TSkinBodyReader& reader);
  void ReadObjects(TSkinBodyReader& reader, TSkinObjectForm form);
  void WriteHeader(TStream& stream) const;
  void WriteObjects(TStream& stream, TSkinObjectForm form) const;

  TLuSkinSource* FSource = nullptr;
};

class TLuSkinFilterUncompressed : public TLuSkinFilter {
public:
  static const TLuSkinFilterClass& Class();
  const TLuSkinFilterClass& FilterClass() const override { return Class(); }
  void ReadSkin(TStream& stream) override;
  void WriteSkin(TStream& stream) override;
};

class TLuSkinFilterCompressed : public TLuSkinFilter {
public:
  static const TLuSkinFilterClass& Class();
  const TLuSkinFilterClass& FilterClass() const override { return Class(); }
  void ReadSkin(TStream& stream) override;
  void WriteSkin(TStream& stream) override;
};

class TLuSkinFilterUltraCompressed : public TLuSkinFilter {
public:
  static const TLuSkinFilterClass& Class();
  const TLuSkinFilterClass& FilterClass() const override { return Class(); }
  void ReadSkin(TStream& stream) override;
  void WriteSkin(TStream& stream) override;
};

class TLuSkinFilterMaxCompression : public TLuSkinFilterUltraCompressed {
public:
  static const TLuSkinFilterClass& Class();
  const TLuSkinFilterClass& FilterClass() const override { return Class(); }
  void ReadSkinSource(TStream& stream) override;
  void WriteSkinSource(TStream& stream) override;
};
