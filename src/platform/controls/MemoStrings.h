// TMemoStrings: a memo's Lines, a TStrings view on the editor's lines rather
// than a copy. A final empty line (text that is empty or ends with a line
// break) is not counted, so Add after a line break fills that line. Every
// change goes through the editor as a programmatic edit (not undoable) and is
// reported to the memo (which repaints and fires OnChange) and to the list's
// own OnChange.
#pragma once

#include "platform/controls/MemoEditor.h"
#include "platform/framework/Strings.h"

#include <functional>

class TMemoStrings : public TStrings {
  DECLARE_CLASS(TMemoStrings, TStrings)

public:
  // `changed` runs after every change; `setText` replaces the whole text.
  TMemoStrings(TMemoEditor& editor, std::function<void()> changed, std::function<void(const std::string&)> setText);

  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  void SetText(const std::string& text) override;

private:
  void CheckIndex(int index, int count) const;
  void Replace(TMemoPos from, TMemoPos to, const std::string& text);
  TMemoPos LineEnd(int line) const;

  TMemoEditor& FEditor;
  std::function<void()> FChanged;
  std::function<void(const std::string&)> FSetText;
};
