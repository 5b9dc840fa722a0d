/*
 * Registers the five skinned control classes and the blending settings class in one call, so
 * layouts can create them by name.
 */
#include "controls/SkinControls.h"

#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"
#include "controls/SkinMemo.h"
#include "controls/SkinScrollBar.h"
#include "controls/SkinScrollBox.h"

#include "platform/framework/ClassRegistry.h"

void RegisterSkinControls() {
  RegisterClasses({&TLuSkinButton::StaticClass(), &TLuSkinLabel::StaticClass(), &TLuSkinScrollBar::StaticClass(),
                   &TLuSkinMemo::StaticClass(), &TLuSkinScrollBox::StaticClass(), &TLuBlending::StaticClass()});
}
