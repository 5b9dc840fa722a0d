// TGraphic and its kinds: TBitmap (a platform bitmap: a 32-bit surface with its
// own canvas) and TIcon (an icon file's images). TPicture holds one graphic and
// is what image controls publish.
//
// Stored forms (layouts): a TIcon's "Data" property holds the icon file's
// bytes; a TPicture's "Data" holds the graphic's class name (a length byte and
// the name) followed by the graphic's data: for a bitmap a 32-bit
// little-endian byte count and the BMP file, for an icon the icon file.
// Drawing into a bitmap through its canvas, loading and assigning fire
// OnChange; a picture passes its graphic's changes on.
#pragma once

#include "platform/forms/Canvas.h"
#include "platform/framework/Stream.h"
#include "platform/gfx/Icon.h"
#include "platform/gfx/Surface.h"

#include <filesystem>
#include <memory>
#include <vector>

class TGraphic : public TPersistent {
  DECLARE_CLASS(TGraphic, TPersistent)

public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  // Draws the graphic into r of the canvas (scaled when sizes differ).
  virtual void Draw(TCanvas& canvas, const TRect& r) const = 0;
  virtual void LoadFromFile(const std::filesystem::path& path) = 0;
  // The graphic's stored form (see above), from the stream's position.
  virtual void ReadData(TStream& stream) = 0;
  virtual void WriteData(TStream& stream) const = 0;

  TNotifyEvent OnChange;

protected:
  void Changed() { OnChange(this); }
};

class TBitmap : public TGraphic {
  DECLARE_CLASS(TBitmap, TGraphic)

public:
  TBitmap();
  ~TBitmap() override;

  void Assign(const TPersistent* source) override;
  int Width() const override { return FSurface->Width(); }
  int Height() const override { return FSurface->Height(); }
  bool Empty() const override { return FSurface->IsEmpty(); }
  void Draw(TCanvas& canvas, const TRect& r) const override;
  // BMP files; errors name the file.
  void LoadFromFile(const std::filesystem::path& path) override;
  void SaveToFile(const std::filesystem::path& path) const;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;
  void SetSize(int width, int height);  // negative sizes fail with an Exception

  TSurface& Surface();  // the bitmap's own pixels, to write
  const TSurface& Surface() const { return *FSurface; }
  TCanvas& Canvas();  // drawing into the bitmap's own pixels

private:
  void SurfaceReplaced();
  void Unshare();

  // Copies of a bitmap share their pixels until one of them is written to
  // (a column of rows holds thousands of copies of one picture); a bitmap
  // with a canvas may be written at any time and shares with no other.
  std::shared_ptr<TSurface> FSurface = std::make_shared<TSurface>();
  std::unique_ptr<TDC> FDC;
  std::unique_ptr<TCanvas> FCanvas;
};

class TIcon : public TGraphic {
  DECLARE_CLASS(TIcon, TGraphic)

public:
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;  // "Data": the icon file's bytes
  int Width() const override;
  int Height() const override;
  bool Empty() const override { return FImages.empty(); }
  void Draw(TCanvas& canvas, const TRect& r) const override;
  void LoadFromFile(const std::filesystem::path& path) override;
  void LoadFromBytes(const std::vector<uint8_t>& iconFile);
  void ReadData(TStream& stream) override;  // the rest of the stream is the icon file
  void WriteData(TStream& stream) const override;

  const std::vector<TIconImage>& Images() const { return FImages; }
  // The image closest to `size` (see BestIconImage); null when empty.
  std::shared_ptr<const TIconImage> ImageFor(TSize size) const;

private:
  std::vector<uint8_t> FData;  // the icon file as loaded, written back unchanged
  std::vector<TIconImage> FImages;
};

class TPicture : public TPersistent {
  DECLARE_CLASS(TPicture, TPersistent)

public:
  TPicture();
  ~TPicture() override;

  void Assign(const TPersistent* source) override;  // copies the graphic
  void DefineProperties(TFiler& filer) override;    // "Data": class name + graphic bytes
  TGraphic* Graphic() const { return FGraphic.get(); }
  void SetGraphic(const TGraphic* graphic);         // copies
  TBitmap& Bitmap();                                 // replaces a non-bitmap graphic by an empty bitmap
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }
  // By extension: .bmp, .ico; others fail with an Exception naming the extension.
  void LoadFromFile(const std::filesystem::path& path);

  TNotifyEvent OnChange;

private:
  void Changed() { OnChange(this); }
  void Adopt(std::unique_ptr<TGraphic> graphic);
  std::unique_ptr<TGraphic> FGraphic;
};
