// The window chrome: the window menu and its About entry, the About box, the icon, and a picture of the dialog.

#include "dialog_fixture.h"

#include "app/about_dlg.h"
#include "app/icon_position.h"
#include "app/resources.h"
#include "app/window_menu.h"
#include "dialog/resource_ids.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace quillmere {

namespace {

// The ampersand belongs to the entry's text and makes A its mnemonic, the key that the keyboard
// test presses in the open menu.
const QString kAboutEntry = QStringLiteral("Quillmere のﾊﾞｰｼﾞｮﾝ情報(&A)...");

// The texts of the labels of a dialog, in creation order.
QStringList LabelTexts(QWidget* dialog)
{
    QStringList texts;
    // Labels that hold a picture are left out, so the About box's icon does not count as a third
    // text.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->pixmap().isNull()) texts << label->text();
    return texts;
}

// Sends the event straight to widget, without a mouse press before it. A context menu event that
// the widget ignores goes on to its parent, which is how a click on a child can reach the dialog.
void ContextMenuAt(QWidget* widget, const QPoint& pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which runs once per row.
// The tests that need the main dialog build their own fixture, so no row sees the menu or settings
// state that another left.
class ChromeTests : public QObject {
    Q_OBJECT

private slots:
    void windowMenuEndsWithTheAboutEntry()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        QMenu* menu = f.m_dlg->GetSystemMenu();
        QVERIFY(menu != nullptr);
        const QList<QAction*> actions = menu->actions();
        // The last two entries are the separator and the About entry, so a third is the least that
        // leaves the menu a command of its own at the front. This check also keeps the index
        // size() - 2 below in range.
        QVERIFY(actions.size() >= 3);
        QCOMPARE(actions.last()->text(), kAboutEntry);
        QCOMPARE(actions.last()->data().toUInt(), IDM_ABOUTBOX);
        QVERIFY(actions[actions.size() - 2]->isSeparator());
        QVERIFY(!actions.first()->isSeparator());
        QCOMPARE(LoadString(IDS_ABOUTBOX), kAboutEntry);
    }

    void anEmptyAboutTextAppendsNothing()
    {
        QWidget owner;
        QMenu* menu = CreateWindowMenu(owner);
        const auto before = menu->actions().size();
        AppendAboutEntry(*menu, QString());
        QCOMPARE(menu->actions().size(), before);
        AppendAboutEntry(*menu, kAboutEntry);
        // The two entries added are a separator and the command. The empty text before must add
        // neither, since a separator alone would end the menu.
        QCOMPARE(menu->actions().size(), before + 2);
    }

    void rightClickOnTheBackgroundOpensTheWindowMenu()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        QMenu* menu = f.m_dlg->GetSystemMenu();

        // A push button is not background: a right click on it must leave the menu shut. This
        // comes before the menu is first opened, so an open menu cannot be left over from another
        // step.
        ContextMenuAt(f.Button(IDC_LOAD), QPoint(5, 5));
        QVERIFY(!menu->isVisible());

        ContextMenuAt(f.m_dlg.get(), QPoint(2, 2));
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QTRY_VERIFY(!menu->isVisible());

        // A group box is part of the background: inside its frame, clear of the controls it holds.
        const QList<QGroupBox*> boxes = f.m_dlg->findChildren<QGroupBox*>();
        QCOMPARE(boxes.size(), 2);
        for (QGroupBox* box : boxes) {
            // Two pixels in from the bottom right corner. For a box 200 wide and 80 high the point
            // is (198, 78), in the box's own coordinates.
            ContextMenuAt(box, QPoint(box->width() - 2, box->height() - 2));
            QTRY_VERIFY2(menu->isVisible(), qPrintable(box->title()));
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
        }
    }

    void keyboardOpensTheWindowMenuThenAOpensTheAboutBox_data()
    {
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Space on 終了") << IDCANCEL << int(Qt::Key_Space) << int(Qt::AltModifier);
        QTest::newRow("Shift+F10 on 終了") << IDCANCEL << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu key on a check box") << IDC_NUMBER_ITEMS << int(Qt::Key_Menu) << int(Qt::NoModifier);
        // A line edit has a context menu of its own in Qt, so this row shows that the window menu
        // opens there in its place.
        QTest::newRow("Shift+F10 in the style sheet box") << IDC_STYLESHEET << int(Qt::Key_F10)
                                                          << int(Qt::ShiftModifier);
    }

    void keyboardOpensTheWindowMenuThenAOpensTheAboutBox()
    {
        QFETCH(int, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DialogFixture f;
        QVERIFY(f.IsUp());
        QMenu* menu = f.m_dlg->GetSystemMenu();
        f.m_dlg->GetDlgItem(focus)->setFocus();
        // The key goes to whichever widget really has the focus after setFocus, as a typed key
        // would, and not straight to the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(menu->isVisible());

        QString caption;
        // The About box may hold the key click in its own loop until it closes, so the box is
        // inspected and dismissed from the callback. The main dialog must still be visible
        // afterwards: Escape may end only the box.
        const bool shown = WithModal([&] { QTest::keyClick(menu, Qt::Key_A); },
                                     [&](QWidget* modal) {
                                         caption = modal->windowTitle();
                                         QTest::keyClick(modal, Qt::Key_Escape);
                                     });
        QVERIFY(shown);
        QCOMPARE(caption, QStringLiteral("Quillmereのﾊﾞｰｼﾞｮﾝ情報"));
        QVERIFY(f.m_dlg->isVisible());
    }

    void sysCommandTestsTheCommandWithoutItsLowBits_data()
    {
        QTest::addColumn<uint>("command");
        QTest::addColumn<bool>("about");
        QTest::addColumn<bool>("closes");
        QTest::newRow("about") << uint(IDM_ABOUTBOX) << true << false;
        // The low four bits of a system command are reserved for Windows' own use, so a command
        // with all of them set must still be taken for the About entry.
        QTest::newRow("about, low bits set") << uint(IDM_ABOUTBOX | 0x000F) << true << false;
        QTest::newRow("another command") << 0x0030u << false << false;
        QTest::newRow("close") << uint(SC_CLOSE) << false << true;
    }

    void sysCommandTestsTheCommandWithoutItsLowBits()
    {
        QFETCH(uint, command);
        QFETCH(bool, about);
        QFETCH(bool, closes);
        DialogFixture f;
        QVERIFY(f.IsUp());
        // In the rows that open no box, OnSysCommand returns without a modal loop and WithModal
        // gives false. The callback only closes the box, so that the call can return.
        const bool shown = WithModal([&] { f.m_dlg->OnSysCommand(command); },
                                     [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(shown, about);
        QCOMPARE(f.m_dlg->isVisible(), !closes);
        if (closes) QCOMPARE(f.m_dlg->result(), IDCANCEL);
    }

    void aboutBoxShowsTheVersionAndCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "click" << IDOK;
        QTest::newRow("Enter") << "enter" << IDOK;
        QTest::newRow("Esc") << "escape" << IDCANCEL;
        QTest::newRow("close box") << "close" << IDCANCEL;
    }

    void aboutBoxShowsTheVersionAndCloses()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        CAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(about.windowTitle(), QStringLiteral("Quillmereのﾊﾞｰｼﾞｮﾝ情報"));
        const QStringList texts = LabelTexts(&about);
        // The version and one more text, which is only required not to be empty.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("Quillmere Version 1.6"));
        QVERIFY(!texts[1].isEmpty());
        auto* ok = qobject_cast<QPushButton*>(about.GetDlgItem(IDOK));
        QVERIFY(ok != nullptr);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // The OK button must have the focus from the start; the Enter and Escape rows below send
        // their keys to it. A push button ignores Escape, which then reaches the dialog.
        QCOMPARE(QApplication::focusWidget(), ok);
        const QList<QLabel*> labels = about.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->pixmap().size() == QSize(32, 32); }));

        if (how == "click")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(ok, Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(ok, Qt::Key_Escape);
        else
            about.close();
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), result);
    }

    void iconHasTwoSixteenColourImages()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        const QList<QSize> sizes = f.m_dlg->m_hIcon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
        // Equal cache keys mean that the window uses the very icon held in m_hIcon, not merely one
        // that looks alike.
        QCOMPARE(f.m_dlg->windowIcon().cacheKey(), f.m_dlg->m_hIcon.cacheKey());
        for (const int extent : {16, 32}) {
            const QImage image = f.m_dlg->m_hIcon.pixmap(QSize(extent, extent)).toImage();
            QCOMPARE(image.size(), QSize(extent, extent));
            // Collects the distinct colours of the pixels that are not fully transparent. More
            // than 2 rules out a blank or two-colour picture, and 16 is the most that a
            // sixteen-colour image can have.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) != 0) colours.insert(image.pixel(x, y));
            QVERIFY2(colours.size() > 2 && colours.size() <= 16, qPrintable(QString::number(colours.size())));
        }
    }

    void minimisedIconIsCentred_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("position");
        // The expected values fit (client - icon + 1) / 2 in whole numbers. With a 32 pixel icon,
        // 36 gives 5 / 2 = 2, 35 gives 4 / 2 = 2 and 100 gives 69 / 2 = 34. Below the icon's size
        // the division rounds toward zero: 30 gives -1 / 2 = 0, and 29 gives -2 / 2 = -1.
        QTest::newRow("36 x 36") << QSize(36, 36) << QPoint(2, 2);
        QTest::newRow("35 x 35") << QSize(35, 35) << QPoint(2, 2);
        QTest::newRow("wide") << QSize(100, 33) << QPoint(34, 1);
        QTest::newRow("smaller than the icon, toward zero") << QSize(30, 29) << QPoint(0, -1);
    }

    void minimisedIconIsCentred()
    {
        QFETCH(QSize, client);
        QFETCH(QPoint, position);
        QCOMPARE(MinimisedIconPosition(client, QSize(32, 32)), position);
    }

    // The picture's content is not compared with anything; the test asks only that it has the
    // dialog's size and can be saved.
    void screenshotOfTheDialog()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        const QPixmap picture = f.m_dlg->grab();
        // grab returns device pixels while the dialog's size is in logical ones: at a ratio of 2,
        // a 400 wide dialog gives an 800 wide picture.
        QCOMPARE(picture.size(), f.m_dlg->size() * picture.devicePixelRatio());
        QVERIFY(QDir().mkpath(QUILLMERE_SCREENSHOT_DIR));
        QVERIFY(picture.save(QUILLMERE_SCREENSHOT_DIR "/dialog.png"));
    }
};

} // namespace quillmere

using namespace quillmere;

QTEST_MAIN(ChromeTests)
#include "chrome_tests.moc"
