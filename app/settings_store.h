#pragma once

#include "dialog/dialog_settings.h"

#include <QSettings>

// The dialog's settings in the user's configuration, ~/.config/quillmere/quillmere.conf (under XDG_CONFIG_HOME when
// that is set), each as a word that a person can read and edit. A value missing or not understood gives the default.
class CSettingsStore {
public:
    CSettingsStore();

    DialogSettings Load() const;
    void Save(const DialogSettings& settings);
    // The file the settings are kept in.
    QString FileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};
