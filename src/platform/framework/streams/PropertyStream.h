// Property streams: one object (its class name, its name, its stored
// properties and nested objects) in the binary form that starts with "TPF0",
// or in the text form people read and edit:
//
//   object Frame: TLuBitmapObject
//     Color = clBtnFace
//   end
//
// TextToPropertyStream converts one text object (from the text stream's
// position) into a binary stream; PropertyStreamToText does the reverse and
// writes the canonical layout (two blanks per level, CR LF line ends, strings
// longer than 64 characters on continuation lines joined by " +", binary data
// as 64 hex digits per line). Converting the canonical text back gives the
// same bytes, and the binary stream back gives the same text.
//
// WriteComponent stores a component (see Writer.h) and ReadComponent applies
// a stream to an existing component, or creates the registered class the
// stream names when `instance` is null (see Reader.h).
//
// Text errors are EParserError ("<message> on line <n>"), binary errors
// EReadError; a failed conversion or read stops at once.
#pragma once

#include "platform/framework/Stream.h"

class TComponent;

void TextToPropertyStream(TStream& text, TStream& binary);
void PropertyStreamToText(TStream& binary, TStream& text);
void WriteComponent(TStream& stream, TComponent& component);
TComponent* ReadComponent(TStream& stream, TComponent* instance);
