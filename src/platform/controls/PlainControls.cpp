/*
 * Registers the plain controls' class descriptors in one RegisterClasses call, so layouts can
 * create them by class name.
 */
#include "platform/controls/PlainControls.h"

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBox.h"
#include "platform/framework/ClassRegistry.h"

void RegisterPlainControls() {
  RegisterClasses({&TLabel::StaticClass(), &TButton::StaticClass(), &TPanel::StaticClass(), &TImage::StaticClass(),
                   &TScrollBox::StaticClass(), &TMemo::StaticClass()});
}
