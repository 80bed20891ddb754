#pragma once

class QMenu;
class QString;
class QWidget;

// The window menu a dialog offers of its own, since the window manager owns the real one: Move and Close. Each entry
// carries its command id as the action's data.
QMenu* CreateWindowMenu(QWidget& owner);

// Appends a separator and an entry with the command IDM_ABOUTBOX; an empty text appends neither.
void AppendAboutEntry(QMenu& menu, const QString& text);
// The same with the command IDM_SETTINGS.
void AppendSettingsEntry(QMenu& menu, const QString& text);
