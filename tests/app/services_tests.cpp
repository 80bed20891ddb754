// The desktop's services as the main dialog uses them: message boxes with the style's icon and buttons, the open-file
// dialog, Qt's own texts in Japanese, and the opener that shows a page in the browser.

#include "dialog_fixture.h"

#include "app/desktop_opener.h"
#include "app/desktop_services.h"
#include "app/qt_translations.h"
#include "dialog/resource_ids.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <cstring>

namespace quillmere {

namespace {

// Holds values copied while the box is still open, so a test can compare them after the box has
// been closed. The parent is kept only as a pointer to compare.
struct ShownBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text, title, yesText;
    QWidget* parent = nullptr;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows a message box through the desktop services, notes what it shows and presses press.
std::pair<ShownBox, int> ShowAndPress(QWidget* owner, unsigned style, QMessageBox::StandardButton press)
{
    CDesktopServices services;
    ShownBox shown;
    int result = 0;
    // The first callable stays inside MessageBox until the box is answered. The second is handed
    // the open box, reads it and clicks, and that click lets the first return and set result.
    WithModal([&] { result = services.MessageBox(owner, QStringLiteral("本文"), QStringLiteral("題"), style); },
              [&](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  // A modal of another kind is neither read nor clicked here. The notes then keep
                  // their defaults, such as a null parent, and the comparisons in the tests fail
                  // on them.
                  if (box == nullptr) return;
                  // The values follow the order of ShownBox's fields. The empty braces stand for
                  // yesText, which is filled in next if there is a Yes button.
                  shown = {box->icon(), box->standardButtons(), box->text(), box->windowTitle(), {},
                           box->parentWidget(), box->textFormat()};
                  if (QAbstractButton* yes = box->button(QMessageBox::Yes)) shown.yesText = yes->text();
                  // The click comes last because it ends the box. The style must give the box the
                  // button press, since button() returns null for one it does not have.
                  box->button(press)->click();
              });
    return {shown, result};
}

// PATH holds only a directory with the given xdg-open script (none when empty) while it lives.
class FakeOpenerOnPath {
public:
    // The old PATH is saved before the body replaces it. An empty script writes no file and leaves
    // m_bReady true, so the directory stays empty on purpose.
    explicit FakeOpenerOnPath(const QByteArray& script) : m_oldPath(qgetenv("PATH"))
    {
        if (!script.isEmpty()) {
            QFile opener(m_dir.filePath(QStringLiteral("xdg-open")));
            // The file needs the execute permission to be started by name. It is closed at the end
            // of this block, so the whole script is on disk before anything can run it.
            m_bReady = opener.open(QIODevice::WriteOnly) && opener.write("#!/bin/sh\n" + script) > 0 &&
                       opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // With this directory as the only entry, an xdg-open installed on the machine cannot be
        // found. Scripts must therefore keep to the shell's built-in commands or give full paths,
        // as with /bin/sleep.
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    // PATH belongs to the whole process, so it is put back here even when a failed check leaves
    // the test early.
    ~FakeOpenerOnPath() { qputenv("PATH", m_oldPath); }
    FakeOpenerOnPath(const FakeOpenerOnPath&) = delete;
    FakeOpenerOnPath& operator=(const FakeOpenerOnPath&) = delete;

    bool IsReady() const { return m_dir.isValid() && m_bReady; }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    bool m_bReady = true;
};

} // namespace

class ServicesTests : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsTheIconAndButtonsOfItsStyle_data()
    {
        QTest::addColumn<uint>("style");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        // Rows must stream exactly the type their column was declared with. Naming the buttons as
        // int here, and the casts below, turn Qt's enums and flags into that type.
        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("information") << uint(MB_ICONASTERISK | MB_OK) << int(QMessageBox::Information) << ok << ok
                                     << IDOK;
        QTest::newRow("stop") << uint(MB_ICONHAND | MB_OK) << int(QMessageBox::Critical) << ok << ok << IDOK;
        QTest::newRow("exclamation") << uint(MB_ICONEXCLAMATION | MB_OK) << int(QMessageBox::Warning) << ok << ok
                                     << IDOK;
        // The two question rows differ only in the button pressed, which shows that the result
        // follows the click: Yes gives IDYES and No gives IDNO.
        QTest::newRow("question, Yes") << uint(MB_ICONQUESTION | MB_YESNO) << int(QMessageBox::Question) << yesNo
                                       << int(QMessageBox::Yes) << IDYES;
        QTest::newRow("question, No") << uint(MB_ICONQUESTION | MB_YESNO) << int(QMessageBox::Question) << yesNo
                                      << int(QMessageBox::No) << IDNO;
    }

    void messageBoxShowsTheIconAndButtonsOfItsStyle()
    {
        QFETCH(uint, style);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, result);
        DialogFixture f;
        QVERIFY(f.IsUp());
        const auto [shown, pressed] = ShowAndPress(f.m_dlg.get(), style, QMessageBox::StandardButton(press));
        QCOMPARE(int(shown.icon), icon);
        QCOMPARE(int(shown.buttons), buttons);
        QCOMPARE(shown.text, QStringLiteral("本文"));
        QCOMPARE(shown.title, QStringLiteral("題"));
        QCOMPARE(shown.parent, f.m_dlg.get());
        // Under Qt's automatic format, a text that looks like HTML would be rendered as markup.
        // Plain text shows it character by character.
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(pressed, result);
    }

    void qtTextsReadJapaneseUnderAJapaneseLocale()
    {
        QTranslator translator;
        // The locale is passed in rather than taken from the system, so the test reads Japanese
        // texts on a machine set to another language.
        QVERIFY2(LoadQtTranslations(translator, QLocale(QLocale::Japanese, QLocale::Japan)),
                 "no qtbase_ja.qm: is qt6-translations-l10n installed?");
        // The translator must be in place before the box is made, because Qt looks up the text of
        // a standard button when it creates the button.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        DialogFixture f;
        QVERIFY(f.IsUp());
        const ShownBox shown = ShowAndPress(f.m_dlg.get(), MB_ICONQUESTION | MB_YESNO, QMessageBox::No).first;
        // Removed before the comparison, since a failing QCOMPARE returns at once. yesText is
        // already a copy and keeps its Japanese text.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown.yesText, QStringLiteral("はい(&Y)"));
    }

    void openFileDialogOffersTextFilesOnlyInTheFolderGiven()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        CDesktopServices services;
        QStringList filters;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QString opened;
        // Starts as an empty string rather than as no value, so the nullopt expected at the end
        // can only come from the call. The mode likewise starts at a value other than the expected
        // one.
        std::optional<QString> answer = QString();
        const bool shown = WithModal(
            [&] {
                answer = services.GetOpenFileName(f.m_dlg.get(), QStringLiteral("text file (*.txt)"), f.m_dir.path());
            },
            [&](QWidget* modal) {
                // If the modal is not Qt's own file dialog, the filters stay empty and the
                // comparison below fails.
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    filters = dialog->nameFilters();
                    mode = dialog->fileMode();
                    opened = dialog->directory().absolutePath();
                }
                // The call is queued, so the dialog is cancelled only after this callback has
                // returned to the event loop. Calling the slot by name also closes a modal that is
                // not a QFileDialog.
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            });
        QVERIFY(shown);
        QCOMPARE(filters, QStringList{"text file (*.txt)"});
        QCOMPARE(mode, QFileDialog::ExistingFile);
        // Both sides go through absolutePath(), so the same folder is compared in the same form.
        QCOMPARE(opened, QDir(f.m_dir.path()).absolutePath());
        QCOMPARE(answer, std::nullopt);
    }

    void openerReportsHowTheDesktopsOpenerEnded_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("watchMs");
        QTest::addColumn<QByteArray>("reason"); // empty: opened
        // A failing opener ends by itself, so the watch of the failures is long and never waited out.
        QTest::newRow("opened") << QByteArray("printf '%s:%s' \"$#\" \"$1\" > \"$0.args\"\n") << 30000 << QByteArray();
        // The script writes three lines to its error output: noise, the reason and an empty line.
        // The reason expected is the middle one, so empty lines at the end do not count, and the
        // exit status 3 is not mentioned.
        QTest::newRow("no handler: its last line is the reason")
            << QByteArray("echo 'some handler noise' >&2\n"
                          "echo \"xdg-open: no method available for opening '$1'\" >&2\necho >&2\nexit 3\n")
            << 30000 << QByteArray("xdg-open: no method available for opening 'PAGE'");
        // With nothing on the error output, the exit status has to serve as the reason.
        QTest::newRow("silent failure") << QByteArray("exit 4\n") << 30000
                                        << QByteArray("xdg-open ended with status 4");
        // The shell kills itself, so there is a signal instead of an exit status. The signal's
        // description comes from strsignal, as its wording depends on the C library.
        QTest::newRow("killed") << QByteArray("kill -9 $$\n") << 30000
                                << QByteArray("xdg-open was ended by signal 9 (") + strsignal(9) + ")";
        // exec turns the shell itself into the sleep, so the process started runs for 3 seconds
        // against a watch of 300 ms. Still running at that point counts as opened.
        QTest::newRow("handler still running after the watch") << QByteArray("exec /bin/sleep 3\n") << 300 << QByteArray();
        // The empty script leaves no program to find, so starting it fails with ENOENT.
        QTest::newRow("no xdg-open on PATH") << QByteArray() << 30000
                                             << QByteArray("xdg-open: ") + std::strerror(ENOENT);
    }

    void openerReportsHowTheDesktopsOpenerEnded()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, watchMs);
        QFETCH(QByteArray, reason);
        const FakeOpenerOnPath path(script);
        QVERIFY(path.IsReady());
        // The path has a space and Japanese characters, to show that it arrives unsplit and
        // unchanged. The page is never created, as the scripts only handle its name.
        const QByteArray page = QFile::encodeName(path.FilePath(QStringLiteral("資料 フォルダ/Manualindex.html")));
        CDesktopOpener opener{std::chrono::milliseconds(watchMs)};
        const std::optional<std::string> failure = opener.Open(page);
        if (reason.isEmpty()) {
            QCOMPARE(failure, std::nullopt);
        } else {
            QVERIFY(failure.has_value());
            // PAGE stands in the table because the temporary folder is known only now. A reason
            // without that word is compared as it is.
            QCOMPARE(QByteArray::fromStdString(*failure), reason.replace("PAGE", page));
        }
        if (QTest::currentDataTag() == QLatin1String("opened")) {
            // The script writes to its own path, $0, with .args added, so the file lies beside it
            // in the temporary directory. Only the script of this row writes it.
            QFile args(path.FilePath(QStringLiteral("xdg-open.args")));
            QVERIFY(args.open(QIODevice::ReadOnly));
            QCOMPARE(args.readAll(), "1:" + page); // one argument, spaces and all
        }
    }
};

} // namespace quillmere

using namespace quillmere;

// Creates the QApplication and runs the private slots as tests, once for each row where a slot of
// the same name ending in _data exists. The .moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(ServicesTests)
#include "services_tests.moc"
