// TFiler: what an object sees of the reader or writer of a property stream in
// its DefineProperties hook. An object declares extra ("defined") properties
// by name, each with a procedure that reads the value and one that writes it;
// `hasData` tells the writer whether to store the property at all.
//
// Binary properties hand their procedures a memory stream holding exactly the
// property's bytes. Value-level properties get the reader or writer itself
// (TReader/TWriter belong to the property-stream layer above the framework).
#pragma once

#include <functional>
#include <string_view>

class TReader;
class TWriter;
class TStream;

class TFiler {
public:
  using TReaderProc = std::function<void(TReader&)>;
  using TWriterProc = std::function<void(TWriter&)>;
  using TStreamProc = std::function<void(TStream&)>;

  virtual ~TFiler() = default;
  virtual void DefineProperty(std::string_view name, const TReaderProc& readData, const TWriterProc& writeData,
                              bool hasData) = 0;
  virtual void DefineBinaryProperty(std::string_view name, const TStreamProc& readData, const TStreamProc& writeData,
                                    bool hasData) = 0;
};
