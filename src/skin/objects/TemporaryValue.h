// Gives a variable another value for the lifetime of a scope and puts the old
// one back on every way out (skin objects paint a state's colour, font or
// picture through their base class this way).
#pragma once

#include <utility>

template <class T>
class TTemporaryValue {
public:
  TTemporaryValue(T& slot, T value) : FSlot(slot), FSaved(std::move(slot)) { FSlot = std::move(value); }
  ~TTemporaryValue() { FSlot = std::move(FSaved); }
  TTemporaryValue(const TTemporaryValue&) = delete;
  TTemporaryValue& operator=(const TTemporaryValue&) = delete;

private:
  T& FSlot;
  T FSaved;
};
