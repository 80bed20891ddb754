// The window chrome of the main dialog: its window menu with the About entry, its icons, and the icon it draws
// while minimised.

#include "app/about_dlg.h"
#include "app/icon_position.h"
#include "app/quillmere_dlg.h"
#include "app/resources.h"
#include "app/settings_dlg.h"
#include "app/window_menu.h"
#include "dialog/resource_ids.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QWindow>

namespace quillmere {

void CQuillmereDlg::InitWindowChrome()
{
    m_pSystemMenu = CreateWindowMenu(*this);
    AppendSettingsEntry(*m_pSystemMenu, LoadString(IDS_SETTINGS));
    AppendAboutEntry(*m_pSystemMenu, LoadString(IDS_ABOUTBOX));
    connect(m_pSystemMenu, &QMenu::triggered, this, [this](QAction* action) { OnSysCommand(action->data().toUInt()); });
    // Shift+F10 and the Menu key open the window menu, and so does Alt+Space where the window manager passes it on.
    auto* openMenu = new QAction(this);
    openMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu),
                            QKeySequence(Qt::ALT | Qt::Key_Space)});
    openMenu->setShortcutContext(Qt::WindowShortcut);
    connect(openMenu, &QAction::triggered, this, [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
    addAction(openMenu);

    setWindowIcon(m_hIcon);
}

void CQuillmereDlg::ShowSystemMenu(const QPoint& globalPos)
{
    // A platform that also turns the Menu key into a context menu request finds the menu already open.
    if (m_pSystemMenu->isVisible()) return;
    m_pSystemMenu->popup(globalPos);
}

void CQuillmereDlg::OnSysCommand(unsigned nID)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout(this);
        dlgAbout.DoModal();
        return;
    }
    switch (nID & 0xFFF0) {
    case IDM_SETTINGS: OnSettings(); break;
    case SC_MOVE:
        if (QWindow* window = windowHandle()) window->startSystemMove();
        break;
    case SC_CLOSE: close(); break;
    default: break;
    }
}

void CQuillmereDlg::OnSettings()
{
    CSettingsDlg dlgSettings(m_commands.Settings(), this);
    if (dlgSettings.DoModal() != IDOK) return;
    m_commands.UseSettings(dlgSettings.Settings());
    RememberSettings(dlgSettings.Settings());
}

void CQuillmereDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // Only the dialog's background opens the window menu; a group box is part of it.
    QWidget* child = childAt(event->pos());
    if (child != nullptr && qobject_cast<QGroupBox*>(child) == nullptr) {
        event->ignore();
        return;
    }
    ShowSystemMenu(event->globalPos());
}

void CQuillmereDlg::paintEvent(QPaintEvent* event)
{
    if (!isMinimized()) {
        CDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int extent = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    const QSize iconSize(extent, extent);
    painter.drawPixmap(MinimisedIconPosition(size(), iconSize), m_hIcon.pixmap(iconSize));
}

} // namespace quillmere
