// The main dialog right after start: its controls, its layout and its keyboard.

#include "dialog_fixture.h"

#include "app/dialog_font.h"
#include "app/dialog_units.h"
#include "dialog/resource_ids.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>

namespace quillmere {

namespace {

using namespace ControlStyle;

// A group of radio buttons with a tab stop and a disabled member, between two push buttons that are groups of their
// own.
constexpr std::array kRadioGroupControls{
    ControlTemplate{10, "before", ControlKind::PushButton, "before", 4, 4, 40, 14, Group | TabStop},
    ControlTemplate{11, "a", ControlKind::AutoRadioButton, "a", 4, 20, 40, 10, Group | TabStop},
    ControlTemplate{12, "b", ControlKind::AutoRadioButton, "b", 4, 32, 40, 10, Disabled},
    ControlTemplate{13, "c", ControlKind::AutoRadioButton, "c", 4, 44, 40, 10, None},
    ControlTemplate{14, "d", ControlKind::AutoRadioButton, "d", 4, 56, 40, 10, None},
    ControlTemplate{15, "after", ControlKind::PushButton, "after", 4, 70, 40, 14, Group | TabStop},
};
// The template is 90 units high, and its last control ends at 70 + 14 = 84, so the whole group is
// inside the window.
constexpr DialogTemplate kRadioGroup{"radio group", 60, 90, "IPAPGothic", 9, kRadioGroupControls};

// The cast gives null for a control that is no radio button, so with kRadioGroup pass 11 to 14; 10
// and 15 are push buttons.
QRadioButton* Radio(const CDialog& dialog, int id)
{
    return qobject_cast<QRadioButton*>(dialog.GetDlgItem(id));
}

} // namespace

// Qt Test runs a function once for each row of the _data function of the same name. A test of the
// main dialog builds its own DialogFixture, so no row sees what an earlier one changed.
class KeyboardTests : public QObject {
    Q_OBJECT

private slots:
    void defaultsAfterStart()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        QVERIFY(f.Check(IDC_NO_SELF_LINKS)->isChecked());
        QVERIFY(f.Check(IDC_USE_STYLESHEET)->isChecked());
        QCOMPARE(f.StyleSheetEdit()->text(), QString());
        QVERIFY(!f.SplitRadio(0)->isChecked());
        QVERIFY(f.SplitRadio(1)->isChecked());
        QVERIFY(!f.SplitRadio(2)->isChecked());
        QVERIFY(!f.SplitRadio(3)->isChecked());
        QVERIFY(!f.Check(IDC_NUMBER_ITEMS)->isChecked());
        QVERIFY(f.Check(IDC_ALLOW_TAGS)->isChecked());
        QVERIFY(!f.Button(IDC_EXPORT)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.Button(IDCANCEL));
        QCOMPARE(f.m_dlg->windowTitle(), QStringLiteral("階層テキスト→HTML"));
        // A second dialog starts from the defaults again, whatever the first one was set to.
        f.SetCheck(IDC_NO_SELF_LINKS, false);
        // The first dialog is still alive with its box off, so state shared between the two would
        // show up here.
        DialogFixture second;
        QVERIFY(second.IsUp());
        QVERIFY(second.Check(IDC_NO_SELF_LINKS)->isChecked());
    }

    void windowIsAFixedDialogInTheDialogFont()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        const Qt::WindowFlags flags = f.m_dlg->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // QFontInfo names the face the font system really matched, where font().family() would
        // just repeat the requested one.
        const QString family = QFontInfo(f.m_dlg->font()).family();
        QVERIFY2(family == QStringLiteral("ＭＳ Ｐゴシック") || family == QStringLiteral("IPAPGothic"),
                 qPrintable("dialog font resolved to " + family + "; is fonts-ipafont-gothic installed?"));
        const DialogBaseUnits units = f.m_dlg->BaseUnits();
        QCOMPARE(f.m_dlg->size(), MapDialogRect(units, QRect(0, 0, 183, 131)).size());
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(f.m_dlg->minimumSize(), f.m_dlg->maximumSize());
        QCOMPARE(f.Button(IDC_LOAD)->geometry(), MapDialogRect(units, QRect(9, 12, 66, 15)));
        QCOMPARE(f.Check(IDC_ALLOW_TAGS)->geometry(), MapDialogRect(units, QRect(86, 110, 72, 10)));
    }

    void dialogUnitsScaleWithRounding_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QRect>("pixels");
        // Horizontal values are scaled by cx / 4 and vertical ones by cy / 8: 40 * 8 / 4 = 80 and
        // 16 * 16 / 8 = 32, with nothing to round.
        QTest::newRow("exact") << 8 << 16 << QRect(4, 8, 40, 16) << QRect(8, 16, 80, 32);
        // x is 9 * 6 / 4 = 13.5, giving 14, and y is 12 * 13 / 8 = 19.5, giving 20. The width is
        // exactly 99, and the height 15 * 13 / 8 = 24.375 drops to 24.
        QTest::newRow("halves round up") << 6 << 13 << QRect(9, 12, 66, 15) << QRect(14, 20, 99, 24);
        QTest::newRow("below half rounds down") << 7 << 15 << QRect(1, 1, 5, 3) << QRect(2, 2, 9, 6);
    }

    void dialogUnitsScaleWithRounding()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(QRect, units);
        QFETCH(QRect, pixels);
        QCOMPARE(MapDialogRect(DialogBaseUnits{cx, cy}, units), pixels);
    }

    void tabVisitsTheTabStopsInTemplateOrder_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QList<int>>("visits");
        // Both rows start from 終了 and end on it, so the walk is one full cycle. The split-level
        // radio buttons are in neither list: Tab goes from the style sheet box straight to the
        // numbering check box.
        QTest::newRow("export disabled") << false
                                         << QList<int>{IDC_LOAD, IDC_NO_SELF_LINKS, IDC_USE_STYLESHEET, IDC_STYLESHEET,
                                                       IDC_NUMBER_ITEMS, IDC_ALLOW_TAGS, IDCANCEL};
        QTest::newRow("export enabled") << true
                                        << QList<int>{IDC_LOAD, IDC_EXPORT, IDC_NO_SELF_LINKS, IDC_USE_STYLESHEET,
                                                      IDC_STYLESHEET, IDC_NUMBER_ITEMS, IDC_ALLOW_TAGS, IDCANCEL};
    }

    void tabVisitsTheTabStopsInTemplateOrder()
    {
        QFETCH(bool, loaded);
        QFETCH(QList<int>, visits);
        DialogFixture f;
        QVERIFY(f.IsUp());
        if (loaded) {
            f.Load(f.WriteFile("manual.txt", ManualOutline()));
            QVERIFY(f.Button(IDC_EXPORT)->isEnabled());
        }
        // The focus is set after the load, so the walk starts from the same control in both rows,
        // wherever the load left the focus.
        f.Button(IDCANCEL)->setFocus();
        for (const int id : visits) {
            // The key goes to whichever widget has the focus now, so every step builds on the one
            // before. The first wrong stop ends the row, because QCOMPARE returns.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.m_dlg->GetDlgItem(id));
        }
    }

    void arrowKeysMoveWithinTheGroup_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // The level expected after the key: moving onto a radio button checks it, while moving
        // onto any other control leaves the default, 1.
        QTest::addColumn<int>("splitLevel");
        // The split-level group runs from 1006 to the end of the template, the check boxes 1005 and 1010 included.
        QTest::newRow("Right from １") << IDC_SPLIT_NONE + 1 << int(Qt::Key_Right) << IDC_SPLIT_NONE + 2 << 2;
        QTest::newRow("Down from １") << IDC_SPLIT_NONE + 1 << int(Qt::Key_Down) << IDC_SPLIT_NONE + 2 << 2;
        QTest::newRow("Left from １") << IDC_SPLIT_NONE + 1 << int(Qt::Key_Left) << IDC_SPLIT_NONE << 0;
        QTest::newRow("Up from 項目番号をふる") << IDC_NUMBER_ITEMS << int(Qt::Key_Up) << IDC_SPLIT_NONE + 3 << 3;
        // The focus is put on ３ without checking it, and the key then leaves the radio buttons, so
        // level 1 is still the checked one.
        QTest::newRow("Down from ３") << IDC_SPLIT_NONE + 3 << int(Qt::Key_Down) << IDC_NUMBER_ITEMS << 1;
        QTest::newRow("Down from タグを許可する wraps") << IDC_ALLOW_TAGS << int(Qt::Key_Down) << IDC_SPLIT_NONE << 0;
        QTest::newRow("Up from 無し wraps") << IDC_SPLIT_NONE << int(Qt::Key_Up) << IDC_ALLOW_TAGS << 1;
        // The controls before the first group mark form a group too; a disabled button and group boxes take no focus.
        QTest::newRow("Down from 終了") << IDCANCEL << int(Qt::Key_Down) << IDC_LOAD << 1;
        QTest::newRow("Down from 読み込み skips 書き出し") << IDC_LOAD << int(Qt::Key_Down) << IDC_NO_SELF_LINKS << 1;
        QTest::newRow("Up from 自己リンクを無くす") << IDC_NO_SELF_LINKS << int(Qt::Key_Up) << IDC_LOAD << 1;
        // The edit box keeps the arrow keys for its cursor.
        QTest::newRow("Up in the style sheet box") << IDC_STYLESHEET << int(Qt::Key_Up) << IDC_STYLESHEET << 1;
    }

    void arrowKeysMoveWithinTheGroup()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(int, splitLevel);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.m_dlg->GetDlgItem(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), f.m_dlg->GetDlgItem(to));
        // Comparing all four buttons also catches two being checked at once, or none.
        for (int i = 0; i < 4; ++i) QCOMPARE(f.SplitRadio(i)->isChecked(), i == splitLevel);
        // Landing on a check box leaves it as it was.
        QVERIFY(!f.Check(IDC_NUMBER_ITEMS)->isChecked());
        QVERIFY(f.Check(IDC_ALLOW_TAGS)->isChecked());
        // The split level a Load restores is the member's until an Export reads the controls.
        f.m_dlg->UpdateData(true);
        QCOMPARE(f.m_dlg->m_options.splitLevel, splitLevel);
    }

    void arrowKeysSkipDisabledControlsAndWrap()
    {
        CDialog dialog(kRadioGroup);
        dialog.show();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks below have to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Radio(dialog, 11)->setFocus();
        // Control 12 comes next in the template but is disabled, so Down from 11 has to reach 13,
        // and must check it on arrival.
        QTest::keyClick(Radio(dialog, 11), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Radio(dialog, 13));
        QVERIFY(Radio(dialog, 13)->isChecked());
        // Two more steps: 13 to 14, then from 14 back to 11, because 15 carries a Group mark and
        // so begins another group.
        QTest::keyClick(Radio(dialog, 13), Qt::Key_Down);
        QTest::keyClick(Radio(dialog, 14), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Radio(dialog, 11));
        QVERIFY(Radio(dialog, 11)->isChecked());
        QVERIFY(!Radio(dialog, 14)->isChecked());
        // A push button alone in its group keeps the focus.
        dialog.GetDlgItem(15)->setFocus();
        QTest::keyClick(dialog.GetDlgItem(15), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), dialog.GetDlgItem(15));
    }

    void tabIntoAGroupWithATabStopLandsOnItsCheckedRadioButton()
    {
        CDialog dialog(kRadioGroup);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The template gives the tab stop to 11. Checking 14 shows that Tab follows the checked
        // button instead of the template's flag.
        Radio(dialog, 14)->setChecked(true);
        dialog.GetDlgItem(10)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Radio(dialog, 14));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.GetDlgItem(15));
        // Qt reports Shift+Tab as Key_Backtab. Coming back from 15 has to enter the group at 14
        // again, although 14 is also the nearest member on this side.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Radio(dialog, 14));
        QVERIFY(Radio(dialog, 14)->isChecked());
    }

    void dialogFaceFallsBackInOrder_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("japanese");
        QTest::addColumn<QString>("face");
        // The faces stand in the reverse of the preferred order, so simply taking the first
        // installed one would answer VL PGothic and fail the first row. mid(0, n) then removes the
        // best remaining face from the end.
        const QStringList all{"VL PGothic", "Noto Sans CJK JP", "IPAPGothic", "ＭＳ Ｐゴシック"};
        // In this row and the next three, the measured list names a different face from the
        // expected one, so a choice wrongly made from that list would show.
        QTest::newRow("template face") << all << QStringList{"VL PGothic"} << "ＭＳ Ｐゴシック";
        QTest::newRow("IPAPGothic") << all.mid(0, 3) << QStringList{"VL PGothic"} << "IPAPGothic";
        QTest::newRow("Noto Sans CJK JP") << all.mid(0, 2) << QStringList{"VL PGothic"} << "Noto Sans CJK JP";
        QTest::newRow("VL PGothic") << QStringList{"DejaVu Sans", "VL PGothic"} << QStringList{"Takao"}
                                    << "VL PGothic";
        QTest::newRow("any Japanese proportional face") << QStringList{"DejaVu Sans", "Takao"}
                                                        << QStringList{"Takao"} << "Takao";
        QTest::newRow("none: the font system chooses") << QStringList{"DejaVu Sans"} << QStringList{} << "";
    }

    void dialogFaceFallsBackInOrder()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, japanese);
        QFETCH(QString, face);
        bool asked = false;
        // The list is handed over as a callable that notes its use, so the test can tell whether
        // the costly measuring was started at all.
        const auto japaneseFaces = [&] {
            asked = true;
            return japanese;
        };
        QCOMPARE(ChooseDialogFace(QStringLiteral("ＭＳ Ｐゴシック"), installed, japaneseFaces), face);
        // Measuring every Japanese face is left for when neither the template's nor a preferred one is there.
        const QStringList preferred{"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP", "VL PGothic"};
        // Measuring is expected in just two rows: the one that ends with Takao and the one that
        // ends with an empty face.
        QCOMPARE(asked, !preferred.contains(face));
    }

    void enterDoesNothingOffAPushButton_data()
    {
        QTest::addColumn<int>("focus");
        QTest::newRow("style sheet box") << IDC_STYLESHEET;
        QTest::newRow("check box") << IDC_NO_SELF_LINKS;
        QTest::newRow("radio button") << IDC_SPLIT_NONE + 2;
    }

    void enterDoesNothingOffAPushButton()
    {
        QFETCH(int, focus);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.m_dlg->GetDlgItem(focus)->setFocus();
        // The main Return key and Enter on the keypad are different key codes in Qt, so both are
        // pressed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(f.m_dlg->isVisible());
        // An empty filter list means that no file dialog came up, so neither key was passed on to
        // the Load button.
        QVERIFY(f.m_services.m_filters.isEmpty());
        QVERIFY(f.m_services.m_messages.empty());
        QVERIFY(f.Check(IDC_NO_SELF_LINKS)->isChecked());
        QVERIFY(f.SplitRadio(1)->isChecked());
    }

    void enterPressesTheFocusedPushButton()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Button(IDC_LOAD)->setFocus();
        // No file answer is queued, so the fake services cancel the file dialog. The recorded
        // filter is the proof that the button was pressed.
        QTest::keyClick(f.Button(IDC_LOAD), Qt::Key_Return);
        QCOMPARE(f.m_services.m_filters.size(), 1); // the file dialog came up, and was cancelled
        QVERIFY(f.m_dlg->isVisible());

        f.Button(IDCANCEL)->setFocus();
        QTest::keyClick(f.Button(IDCANCEL), Qt::Key_Return);
        QVERIFY(!f.m_dlg->isVisible());
        QCOMPARE(f.m_dlg->result(), IDCANCEL);
    }

    void escapeAndTheCloseBoxEndTheDialog_data()
    {
        QTest::addColumn<int>("focus");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Esc in the style sheet box") << IDC_STYLESHEET << false;
        QTest::newRow("Esc on a radio button") << IDC_SPLIT_NONE << false;
        QTest::newRow("Esc on Load") << IDC_LOAD << false;
        // The close box does not depend on the focus; IDCANCEL just gives this row a valid control
        // to focus.
        QTest::newRow("close box") << IDCANCEL << true;
    }

    void escapeAndTheCloseBoxEndTheDialog()
    {
        QFETCH(int, focus);
        QFETCH(bool, closeBox);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Load(f.WriteFile("manual.txt", ManualOutline())); // a loaded outline never exported asks nothing
        // The load has already shown its own message, so the count is taken here and compared
        // after closing. Any question asked on the way out would raise it.
        const std::size_t messages = f.m_services.m_messages.size();
        f.m_dlg->GetDlgItem(focus)->setFocus();
        if (closeBox)
            f.m_dlg->close();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.m_dlg->isVisible());
        QCOMPARE(f.m_dlg->result(), IDCANCEL);
        QCOMPARE(f.m_services.m_messages.size(), messages);
    }
};

} // namespace quillmere

using namespace quillmere;

// The macro supplies main() with the QApplication that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(KeyboardTests)
#include "keyboard_tests.moc"
