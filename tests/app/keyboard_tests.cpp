// The main dialog right after start: its controls, its layout and its keyboard.

#include "dialog_fixture.h"

#include "app/dialog_units.h"
#include "app/resource_ids.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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
        const QString family = QFontInfo(f.m_dlg->font()).family();
        QVERIFY2(family == QStringLiteral("ＭＳ Ｐゴシック") || family == QStringLiteral("IPAPGothic"),
                 qPrintable("dialog font resolved to " + family + "; is fonts-ipafont-gothic installed?"));
        const DialogBaseUnits units = f.m_dlg->BaseUnits();
        QCOMPARE(f.m_dlg->size(), MapDialogRect(units, QRect(0, 0, 183, 131)).size());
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
        QTest::newRow("exact") << 8 << 16 << QRect(4, 8, 40, 16) << QRect(8, 16, 80, 32);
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
        f.Button(IDCANCEL)->setFocus();
        for (const int id : visits) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.m_dlg->GetDlgItem(id));
        }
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(f.m_dlg->isVisible());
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
        QTest::newRow("close box") << IDCANCEL << true;
    }

    void escapeAndTheCloseBoxEndTheDialog()
    {
        QFETCH(int, focus);
        QFETCH(bool, closeBox);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Load(f.WriteFile("manual.txt", ManualOutline())); // a loaded outline never exported asks nothing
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

QTEST_MAIN(KeyboardTests)
#include "keyboard_tests.moc"
