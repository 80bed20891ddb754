#pragma once

#include "dialog/dialog_settings.h"

namespace quillmere {

// The dialog's settings in the user's part of the registry, HKEY_CURRENT_USER\Software\Quillmere, each as a word
// that a person can read and edit. A value missing or not understood gives the default.
DialogSettings LoadSettings();
// Whether the settings could be stored; the dialog goes on either way.
bool SaveSettings(const DialogSettings& settings);

} // namespace quillmere
