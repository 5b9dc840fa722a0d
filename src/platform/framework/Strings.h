// TStrings: an ordered list of 8-bit (GBK) strings, the type of Lines
// properties; TStringList keeps them in memory. Text joins the lines with
// CR LF (each line followed by CR LF); setting Text splits at CR LF, CR or LF.
// Changes fire OnChange (a memo re-renders from it). An index outside the
// list fails with EListError "List index out of bounds (<index>)".
//
// The "Strings" defined property is read and written through the
// property-stream layer, so string lists build as their own target,
// kelvaro_strings, above kelvaro_skin.
#pragma once

#include "platform/framework/Exceptions.h"
#include "platform/framework/Persistent.h"

#include <string>
#include <vector>

class EListError : public Exception {
public:
  using Exception::Exception;
};

class TStrings : public TPersistent {
  DECLARE_CLASS(TStrings, TPersistent)

public:
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s) = 0;
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual std::string GetText() const;
  virtual void SetText(const std::string& text);

  int Add(const std::string& s);
  std::string operator[](int index) const { return Get(index); }
  int IndexOf(const std::string& s) const;
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;  // "Strings": a list of strings

  TNotifyEvent OnChange;

protected:
  void Changed() { OnChange(this); }
};

class TStringList : public TStrings {
  DECLARE_CLASS(TStringList, TStrings)

public:
  int Count() const override { return int(FItems.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;

private:
  std::vector<std::string> FItems;
};

// Splits text into lines at CR LF, CR or LF; a final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);
