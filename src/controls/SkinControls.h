// Registers the skinned controls (and the blending settings they publish)
// for layouts, so a layout in the text form can name them with their skin
// properties.
#pragma once

void RegisterSkinControls();
