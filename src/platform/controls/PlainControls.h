// Makes the plain controls known to layouts by class name: TLabel, TButton,
// TPanel, TImage, TScrollBox and TMemo. Call once before reading a layout
// that names them; calling again is harmless.
#pragma once

void RegisterPlainControls();
