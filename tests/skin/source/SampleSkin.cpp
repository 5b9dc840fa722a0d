/*
 * Builds the sample skin used by the skin-file and manager tests, plus small file helpers.
 * FillSampleSkin sets the header strings and adds two bitmaps drawn pixel by pixel. It also adds
 * two root objects: a form with a client and a title child, and a lone button. ObjectRecord
 * streams an object through SaveSkinObject into a string, so two objects can be compared by their
 * text. The remaining helpers make a fresh folder under the build folder and read or write whole
 * files as raw bytes.
 */
#include "SampleSkin.h"

#include "skin/objects/SkinObjectStreaming.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Stream.h"

#include <fstream>
#include <iterator>

namespace {

std::unique_ptr<TLuBitmap> Picture(const std::string& name, const std::vector<std::vector<TKColor>>& rows) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetName(name);
  // The width comes from the first row and the height from the row count, so the "frame" rows give
  // a 3x3 bitmap.
  bitmap->SetSize(int(rows[0].size()), int(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) bitmap->SetPixel(int(x), int(y), rows[y][x]);
  return bitmap;
}

// A null owner makes the new object a root; otherwise it is created under owner.
TLuSkinObject* NewObject(TComponent* owner, const std::string& name, TLuKind kind, TColor color) {
  auto* object = new TLuSkinObject(owner);
  object->SetName(name);
  object->SetKind(kind);
  object->SetColor(color);
  return object;
}

}  // namespace

void FillSampleSkin(TLuSkinSource& source) {
  source.SetSkinName("Sample");
  source.SetSkinVersion("1.2");
  source.SetAuthor("Skin Author");
  source.SetAuthorEMail("author@example.org");
  source.SetAuthorURL("https://example.org/skins");
  source.Bitmaps().Add(Picture("frame", {{SampleRed, SampleMagenta, SampleRed},
                                         {SampleNearMagenta, ckTransparent, SampleMixed},
                                         {SampleRed, SampleRed, SampleRed}}));
  source.Bitmaps().Add(Picture("Button", {{0xFF000000, 0xFFFFFFFF}}));

  // The form is held here until source.Add takes it; Client and Title are created with the form as
  // their owner.
  std::unique_ptr<TLuSkinObject> form(NewObject(nullptr, "Form", skForm, clBtnFace));
  form->SetBoundsRect({0, 0, 200, 100});
  TLuSkinObject* client = NewObject(form.get(), "Client", skClient, clWhite);
  // saClient makes the client fill the form.
  client->SetAlign(saClient);
  NewObject(form.get(), "Title", skTitle, clNone)->SetTextMarginLeft(4);
  source.Add(std::move(form));
  std::unique_ptr<TLuSkinObject> button(NewObject(nullptr, "Button", skNone, TColor(0x00102030)));
  button->SetMarginLeft(2);
  source.Add(std::move(button));
}

std::string ObjectRecord(TLuSkinObject& object) {
  TStringStream record;
  SaveSkinObject(record, &object);
  return record.DataString();
}

std::filesystem::path TestFolder(const std::string& name) {
  // TestFolder("x"), for example, gives <build>/skin-files/x.
  const std::filesystem::path folder = std::filesystem::path(KELVARO_BUILD_DIR) / "skin-files" / name;
  // Removing the folder first means each test starts with an empty folder, whatever an earlier run
  // left there.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // This reads the whole file; if the file cannot be opened, the result is an empty vector.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  // std::ofstream truncates by default, so the file ends up holding exactly these bytes.
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
