/*
 * Builds a menu whose actions carry command ids as their data, so a picked entry can be told by id
 * and not by its translated text. CreateWindowMenu makes the base menu, and the append functions
 * add optional entries at its end.
 */
#include "app/window_menu.h"

#include "dialog/resource_ids.h"

#include <QCoreApplication>
#include <QMenu>

namespace quillmere {

namespace {

void AppendCommand(QMenu& menu, const QString& text, unsigned id)
{
    menu.addAction(text)->setData(id);
}

void AppendSeparatedCommand(QMenu& menu, const QString& text, unsigned id)
{
    if (text.isEmpty()) return;
    menu.addSeparator();
    AppendCommand(menu, text, id);
}

} // namespace

QMenu* CreateWindowMenu(QWidget& owner)
{
    // The owner is the menu's parent and deletes it.
    auto* menu = new QMenu(&owner);
    AppendCommand(*menu, QCoreApplication::translate("WindowMenu", "移動(&M)"), SC_MOVE);
    AppendCommand(*menu, QCoreApplication::translate("WindowMenu", "閉じる(&C)\tAlt+F4"), SC_CLOSE);
    return menu;
}

void AppendAboutEntry(QMenu& menu, const QString& text)
{
    AppendSeparatedCommand(menu, text, IDM_ABOUTBOX);
}

void AppendSettingsEntry(QMenu& menu, const QString& text)
{
    AppendSeparatedCommand(menu, text, IDM_SETTINGS);
}

} // namespace quillmere
