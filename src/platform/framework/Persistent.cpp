/*
 * Copying works by double dispatch: Assign calls the source's AssignTo, whose base version throws,
 * so a copy succeeds only where one side overrides it.
 */
#include "platform/framework/Persistent.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Published.h"

DEFINE_CLASS(TPersistent)

void TPersistent::Assign(const TPersistent* source) {
  // AssignError throws, so a null source never reaches the call below.
  if (!source) AssignError(nullptr);
  source->AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& target) const { target.AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  std::string sourceName = source ? std::string(source->ClassName()) : "nil";
  throw EConvertError("Cannot assign a " + sourceName + " to a " + std::string(ClassName()));
}

void TPersistent::DefineProperties(TFiler&) {}
