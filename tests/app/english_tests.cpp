// The interface in English, as a desktop in any language but Japanese gets it: the dialogs, their window menu and
// the messages of Load and Export, every label with room for its English.

#include "dialog_fixture.h"
#include "label_room.h"

#include "app/about_dlg.h"
#include "app/qt_translations.h"
#include "app/settings_dlg.h"
#include "dialog/resource_ids.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace quillmere {

namespace {

// Kana, kanji and the full-width forms: what an English text never holds.
bool HoldsJapanese(const QString& text)
{
    // The loop tests UTF-16 code units, not whole code points: a character beyond 0xFFFF arrives
    // as two surrogates between 0xD800 and 0xDFFF and matches none of the ranges.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The first range starts at the ideographic space, so 。 (0x3002) counts as Japanese along
        // with both kana. The → in the main dialog's title is 0x2192 and passes.
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

void CheckEnglish(const CDialog& dialog)
{
    // QVERIFY2 returns from this helper alone: a failure is recorded, but the test that called
    // CheckEnglish goes on with its next statement.
    QVERIFY2(!HoldsJapanese(dialog.windowTitle()), qPrintable(dialog.windowTitle()));
    for (const CDialog::CControl& control : dialog.Controls())
        QVERIFY2(!HoldsJapanese(TextOf(control.widget)), qPrintable(TextOf(control.widget)));
    CheckLabelsFit(dialog);
}

} // namespace

class EnglishTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Loading comes before installing, and both before the first dialog of any test is built.
        // Japanese has nothing to load, which the loader reports as false.
        QVERIFY(LoadInterfaceTranslation(m_translator, UiLanguage::English));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        QVERIFY(!LoadInterfaceTranslation(m_unused, UiLanguage::Japanese));
    }

    void everyDialogIsInEnglishWithRoomForIt()
    {
        DialogFixture f(UiLanguage::English);
        QVERIFY(f.IsUp());
        QCOMPARE(f.m_dlg->windowTitle(), QStringLiteral("Hierarchical Text → HTML"));
        QCOMPARE(f.Button(IDC_LOAD)->text(), QStringLiteral("Load"));
        QCOMPARE(f.Button(IDC_EXPORT)->text(), QStringLiteral("Export"));
        CheckEnglish(*f.m_dlg);

        CAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Quillmere"));
        CheckEnglish(about);

        CSettingsDlg settings{DialogSettings{}};
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        QCOMPARE(settings.windowTitle(), QStringLiteral("Settings"));
        CheckEnglish(settings);
    }

    void windowMenuIsInEnglish()
    {
        DialogFixture f(UiLanguage::English);
        QVERIFY(f.IsUp());
        QStringList entries;
        // Separators carry no label and are skipped, so the list compares the labelled entries in
        // menu order. The tab in the Close entry divides its label from the shortcut text.
        for (const QAction* action : f.m_dlg->GetSystemMenu()->actions())
            if (!action->isSeparator()) entries << action->text();
        QCOMPARE(entries, (QStringList{"&Move", "&Close\tAlt+F4", "&Settings...", "&About Quillmere..."}));
    }

    void loadAndExportSpeakEnglish()
    {
        DialogFixture f(UiLanguage::English);
        QVERIFY(f.IsUp());
        const QString plain = f.WriteFile("plain.txt", "no heading\n");
        f.Load(plain);
        f.Load(f.WriteFile("manual.txt", ManualOutline()));
        // The first Load fails and leaves no outline, so Export depends on the second. IDNO turns
        // down the question, which is still recorded as the third message.
        f.Export(IDNO);
        QStringList texts;
        for (const ShownMessage& shown : f.m_services.m_messages) texts << shown.text;
        QCOMPARE(texts, (QStringList{
                            "The file was not recognised as a hierarchical text file.\n" + plain +
                                ": no line begins with a dot",
                            "The outline was loaded.",
                            "Open the pages just written?",
                        }));
    }

private:
    // The application keeps just a pointer to an installed translator, and a destroyed QTranslator
    // is removed from it. As a member it outlives the test functions.
    QTranslator m_translator;
    QTranslator m_unused;
};

} // namespace quillmere

using namespace quillmere;

QTEST_MAIN(EnglishTests)
#include "english_tests.moc"
