// TPersistent: an object whose state can be copied from another (Assign) and
// stored in property streams (published properties plus the defined
// properties it declares in DefineProperties).
//
// Assign(source) asks the source to copy itself into this object (AssignTo);
// when neither side knows the other, it fails with EConvertError
// "Cannot assign a <source class> to a <target class>" ("nil" for no source).
#pragma once

#include "platform/framework/ClassInfo.h"
#include "platform/framework/Filer.h"

class TPersistent : public TObject {
  DECLARE_CLASS(TPersistent, TObject)

public:
  TPersistent() = default;

  virtual void Assign(const TPersistent* source);
  // Declares defined properties; the base declares none.
  virtual void DefineProperties(TFiler& filer);

protected:
  virtual void AssignTo(TPersistent& target) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};
