// The settings dialog, what it changes in the exports, and what the dialog remembers from one run to the next.

#include "dialog_fixture.h"

#include "app/settings_dlg.h"
#include "dialog/resource_ids.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

namespace quillmere {

namespace {

// The static_cast is not checked, so dialog must really be a CDialog. The result is null if the
// control with this id is not a radio button.
QRadioButton* Radio(QWidget* dialog, int id)
{
    return qobject_cast<QRadioButton*>(static_cast<CDialog*>(dialog)->GetDlgItem(id));
}

// Entries are found by the command id kept in their data. Separators are passed over because data
// that was never set reads as 0. Returns null if no entry has the id, and ChangeSettings uses the
// result without a check.
QAction* MenuEntry(QMenu* menu, unsigned id)
{
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toUInt() == id) return action;
    return nullptr;
}

// Opens the settings dialog through the window menu, lets choose act on it, then presses the button closing (IDOK
// or IDCANCEL). Returns whether it was shown.
bool ChangeSettings(CQuillmereDlg& dlg, const std::function<void(CDialog&)>& choose, int closing)
{
    // trigger() does not return while the settings dialog is open, so the choices and the closing
    // click happen in the second callable.
    return WithModal([&] { MenuEntry(dlg.GetSystemMenu(), IDM_SETTINGS)->trigger(); },
                     [&](QWidget* modal) {
                         auto* settings = qobject_cast<CSettingsDlg*>(modal);
                         // With another kind of modal, choose is not called and no button is
                         // pressed.
                         if (settings == nullptr) return;
                         choose(*settings);
                         // The real button is clicked, after choose is done, so the dialog closes
                         // the way it does for a user and takes or drops the choices itself.
                         QTest::mouseClick(qobject_cast<QPushButton*>(settings->GetDlgItem(closing)), Qt::LeftButton);
                     });
}

// A page that cannot be opened reads as empty text. A check that something is absent would then
// pass, so it needs a check beside it that the page has content.
QString ReadPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class SettingsTests : public QObject {
    Q_OBJECT

private slots:
    void settingsEntryStandsBesideTheAboutEntry()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        const QList<QAction*> actions = f.m_dlg->GetSystemMenu()->actions();
        // The entries are counted from the end, so others may stand before them. With seven
        // entries, About is at index 6, the settings at 4 and the separator at 3. Four entries are
        // the least for which these indexes are valid.
        QVERIFY(actions.size() >= 4);
        QCOMPARE(actions[actions.size() - 3]->text(), QStringLiteral("設定..."));
        QCOMPARE(actions[actions.size() - 3]->data().toUInt(), IDM_SETTINGS);
        QVERIFY(actions[actions.size() - 4]->isSeparator());
        QCOMPARE(actions.last()->data().toUInt(), IDM_ABOUTBOX);
    }

    void defaultsAtFirstStart()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        // A failing check inside the lambda leaves only the lambda. The failure is recorded, and
        // ChangeSettings still goes on to press the closing button.
        const bool shown = ChangeSettings(
            *f.m_dlg,
            [](CDialog& settings) {
                QCOMPARE(settings.windowTitle(), QStringLiteral("設定"));
                QVERIFY(Radio(&settings, IDC_LAYOUT_FRAMESET)->isChecked());
                QVERIFY(Radio(&settings, IDC_LINKS_ALL)->isChecked());
                QVERIFY(Radio(&settings, IDC_ENCODING_AUTO)->isChecked());
                QVERIFY(qobject_cast<QCheckBox*>(settings.GetDlgItem(IDC_WRITE_STYLESHEET))->isChecked());
            },
            IDCANCEL);
        // Without this, a dialog that never appeared would pass, since none of the checks in the
        // lambda would have run.
        QVERIFY(shown);
        QVERIFY(f.m_dlg->m_commands.Settings() == DialogSettings{});
    }

    void keyboardReachesEveryGroup()
    {
        DialogSettings shown;
        // A rule other than the default, so that Tab stopping at the checked button can be told
        // from Tab stopping at the default one.
        shown.links = LinkRule::Smart;
        CSettingsDlg settings(shown);
        settings.show();
        // Keyboard focus is only given within an active window, so the keys must wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&settings));
        // Tab visits each group of radio buttons at its checked one, then the check box and the buttons.
        const int order[] = {IDC_LAYOUT_FRAMESET, IDC_LINKS_SMART, IDC_ENCODING_AUTO, IDC_WRITE_STYLESHEET, IDOK,
                             IDCANCEL, IDC_LAYOUT_FRAMESET};
        // The list ends with the id it began with, which shows that Tab wraps round. One more Tab
        // follows that last check and leaves the focus on the checked link rule, where the arrow
        // key below starts.
        for (const int id : order) {
            QTRY_COMPARE(QApplication::focusWidget(), settings.GetDlgItem(id));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // On the link rule: the arrow keys move within the group and check the button they land on; Enter presses OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), settings.GetDlgItem(IDC_LINKS_NONE));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(settings.result(), IDOK);
        QVERIFY(settings.Settings().links == LinkRule::None);
        // Passing through the other groups with Tab must not change what is checked in them.
        QVERIFY(settings.Settings().layout == Layout::Frameset);
    }

    void chosenSettingsAreUsedStoredAndRestored_data()
    {
        QTest::addColumn<int>("closing");
        QTest::newRow("OK") << IDOK;
        QTest::newRow("キャンセル") << IDCANCEL;
    }

    void chosenSettingsAreUsedStoredAndRestored()
    {
        QFETCH(int, closing);
        // Declared outside the block so that it outlives the fixture, whose dialog must be gone
        // before the next one is made.
        DialogSettings chosen;
        {
            DialogFixture f;
            QVERIFY(f.IsUp());
            QVERIFY(ChangeSettings(
                *f.m_dlg,
                [](CDialog& settings) {
                    ClickIndicator(Radio(&settings, IDC_LAYOUT_MODERN));
                    ClickIndicator(Radio(&settings, IDC_LINKS_SMART));
                    ClickIndicator(Radio(&settings, IDC_ENCODING_CP932));
                    // The box is checked by default, so one click clears it. This is why
                    // writeStyleSheet is expected to be false after OK.
                    ClickIndicator(qobject_cast<QCheckBox*>(settings.GetDlgItem(IDC_WRITE_STYLESHEET)));
                },
                closing));
            chosen = f.m_dlg->m_commands.Settings();
        }
        // After Cancel the defaults are expected, although all four controls were clicked.
        DialogSettings expected;
        if (closing == IDOK) {
            expected.layout = Layout::Modern;
            expected.links = LinkRule::Smart;
            expected.encoding = EncodingMode::Cp932;
            expected.writeStyleSheet = false;
        }
        QVERIFY(chosen == expected);

        // The next run, here a dialog made anew without resetting the store, starts with them; the template's controls
        // start as always.
        CFakeServices services;
        // The services are declared first, so they are destroyed after the dialog that was given
        // them.
        CQuillmereDlg next(services);
        next.show();
        QVERIFY(QTest::qWaitForWindowActive(&next));
        QVERIFY(next.m_commands.Settings() == expected);
        QVERIFY(qobject_cast<QCheckBox*>(next.GetDlgItem(IDC_NO_SELF_LINKS))->isChecked());
        QVERIFY(qobject_cast<QRadioButton*>(next.GetDlgItem(IDC_SPLIT_NONE + 1))->isChecked());
        // Only the settings carry over, not the loaded text, so there is nothing to export yet.
        QVERIFY(!qobject_cast<QPushButton*>(next.GetDlgItem(IDC_EXPORT))->isEnabled());

        // Kept where the desktop keeps configurations, as words.
        const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/quillmere/quillmere.conf";
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        // The file is read directly, not through the dialog, so the stored words themselves are
        // checked. After Cancel it is also expected to exist, holding the words of the defaults.
        const QSettings stored(file, QSettings::IniFormat);
        QCOMPARE(stored.value("layout").toString(), closing == IDOK ? "modern" : "frameset");
        QCOMPARE(stored.value("links").toString(), closing == IDOK ? "smart" : "all");
        QCOMPARE(stored.value("encoding").toString(), closing == IDOK ? "cp932" : "auto");
    }

    void valuesNotUnderstoodGiveTheDefaults()
    {
        ResetSettings();
        {
            // The block ends the life of this QSettings, which writes its values to the file
            // before the dialog below reads them.
            QSettings stored(qEnvironmentVariable("XDG_CONFIG_HOME") + "/quillmere/quillmere.conf",
                             QSettings::IniFormat);
            stored.setValue("layout", "grid");
            // The stored words are matched with their case, so SMART is not taken for smart.
            // Likewise the number 932 is not the word cp932.
            stored.setValue("links", "SMART");
            stored.setValue("encoding", 932);
            // The one value that is understood. It must still be used, so a bad value falls back
            // alone and does not discard its neighbours.
            stored.setValue("writeStyleSheet", "false");
        }
        CFakeServices services;
        CQuillmereDlg dlg(services);
        DialogSettings expected;
        expected.writeStyleSheet = false;
        // The dialog is never shown here, so the settings must have been read when it was
        // constructed.
        QVERIFY(dlg.m_commands.Settings() == expected);
    }

    void exportFollowsTheSettings()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        const QString path = f.WriteFile("manual.txt", ManualOutline());
        f.Load(path);
        f.Export(IDNO);
        // By default the linked style sheet is written where it is missing, from the default style.
        QVERIFY(QFileInfo::exists(f.m_dir.filePath("Manual.css")));
        // Shows that this outline does give a link from page 2 to page 3 under the default rule.
        // Only then does its absence under the rule None, checked below, mean anything.
        QVERIFY(ReadPage(f.m_dir.filePath("Manualcontent2.html")).contains("href=\"Manualcontent3.html#"));

        QVERIFY(ChangeSettings(
            *f.m_dlg,
            [](CDialog& settings) {
                ClickIndicator(Radio(&settings, IDC_LAYOUT_MODERN));
                ClickIndicator(Radio(&settings, IDC_LINKS_NONE));
            },
            IDOK));
        // With the old page gone, what is read below can only come from the second export.
        QFile::remove(f.m_dir.filePath("Manualcontent2.html"));
        f.Load(path); // the links are made once per load
        f.Export(IDNO);
        const QString page = ReadPage(f.m_dir.filePath("Manualcontent2.html"));
        // Also shows that the page was written and read, so the missing link in the next check is
        // not just an empty text.
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        QVERIFY(!page.contains("href=\"Manualcontent3.html#"));
        // The modern layout has a style sheet of its own name, beside the Manual.css of the first
        // export.
        QVERIFY(QFileInfo::exists(f.m_dir.filePath("Manualsite.css")));
    }

    void fileDialogOpensWhereTheLastFileWasChosen()
    {
        QString folder;
        {
            DialogFixture f;
            QVERIFY(f.IsUp());
            folder = QFileInfo(f.WriteFile("資料/manual.txt", ManualOutline())).path();
            f.Load(QString()); // cancelled
            f.Load(folder + "/manual.txt");
            f.Load(QString());
            // One folder is noted for each load. The first has nothing to offer, the second still
            // has nothing because a cancelled dialog is not remembered, and the third starts in
            // the folder of the file just chosen.
            QCOMPARE(f.m_services.m_folders, (QStringList{QString(), QString(), folder + "/"}));
        }
        CFakeServices services;
        CQuillmereDlg next(services);
        next.show();
        QVERIFY(QTest::qWaitForWindowActive(&next));
        // The dialog is cancelled again, as only the folder it was offered matters here.
        services.m_fileAnswers = {QString()};
        QTest::mouseClick(qobject_cast<QPushButton*>(next.GetDlgItem(IDC_LOAD)), Qt::LeftButton);
        // The new dialog offers the folder although the last load before it was cancelled, so
        // cancelling does not forget it either.
        QCOMPARE(services.m_folders, QStringList{folder + "/"});
    }
};

} // namespace quillmere

using namespace quillmere;

QTEST_MAIN(SettingsTests)
#include "settings_tests.moc"
