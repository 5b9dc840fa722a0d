/*
 * Converts layout text into the binary property-stream form in memory and reads the root's
 * components from it. The file variant loads the whole file, views its bytes as the text and
 * rethrows parser, read and filer errors as the same type with the path in front.
 * RegisterFormClasses makes forms, timers, bitmaps and icons creatable by name.
 */
#include "platform/forms/Layout.h"

#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"
#include "platform/framework/ClassRegistry.h"
#include "platform/framework/streams/PropertyStream.h"

void ReadFormLayout(TComponent& root, std::string_view layoutText) {
  TStringStream text(layoutText);
  TMemoryStream binary;
  TextToPropertyStream(text, binary);
  // Writing the binary form moved the position, so it is rewound for ReadComponent to read from
  // the start.
  binary.SetPosition(0);
  ReadComponent(binary, &root);
}

void ReadFormLayoutFile(TComponent& root, const std::filesystem::path& path) {
  TMemoryStream text;
  text.LoadFromFile(path);
  std::string_view layout(reinterpret_cast<const char*>(text.Memory()), size_t(text.Size()));
  try {
    ReadFormLayout(root, layout);
  } catch (const EParserError& error) {
    throw EParserError(path.string() + ": " + error.what());
  } catch (const EReadError& error) {
    throw EReadError(path.string() + ": " + error.what());
  } catch (const EFilerError& error) {
    throw EFilerError(path.string() + ": " + error.what());
  }
}

void RegisterFormClasses() {
  RegisterClasses({&TForm::StaticClass(), &TTimer::StaticClass(), &TBitmap::StaticClass(), &TIcon::StaticClass()});
}
