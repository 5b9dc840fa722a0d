#include "controls/SkinControls.h"

#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"

#include "platform/framework/ClassRegistry.h"

void RegisterSkinControls() {
  RegisterClasses({&TLuSkinButton::StaticClass(), &TLuSkinLabel::StaticClass(), &TLuBlending::StaticClass()});
}
