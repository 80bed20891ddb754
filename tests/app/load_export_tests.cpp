// The Load and Export commands: what they show, what they change in the dialog and what they hand the converter.

#include "dialog_fixture.h"

#include "dialog/resource_ids.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace quillmere {

namespace {

const QString kTitle = QStringLiteral("load_export_tests");
const QString kLoaded = QStringLiteral("読み込みました");
const QString kNotRecognised = QStringLiteral("階層付ファイルとして認識出来ませんでした。");
const QString kQuestion = QStringLiteral("生成したファイルを開きますか？");
const QString kNoHeading = QStringLiteral("ドットで始まる行がありません");

// Drags data onto widget and drops it there; returns whether the widget took the drag.
bool Drop(QWidget* widget, const QMimeData& data)
{
    // The drop point is halfway across the widget and 4 pixels below its top edge.
    const QPoint pos(widget->width() / 2, 4);
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so isAccepted() after sending can only be the widget's own
    // doing.
    enter.ignore();
    QApplication::sendEvent(widget, &enter);
    // As in a real drag, a widget that refuses the enter event gets no drop.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

} // namespace

// Each fixture's services record messages in the order shown. Unless a test clears the list, index
// 0 is the result of its first Load and the question or warning of an Export follows from index 1.
class LoadExportTests : public QObject {
    Q_OBJECT

private slots:
    void loadShowsItsResultAndRestoresTheControls()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        // These controls are moved off their defaults first, so the checks after the load prove a
        // reset and not merely an untouched dialog.
        f.SetCheck(IDC_NO_SELF_LINKS, false);
        f.SetCheck(IDC_NUMBER_ITEMS, true);
        ClickIndicator(f.SplitRadio(0));
        f.TypeStyleSheet("typed.css");
        // The folder name holds kanji and a space, so the path has to come through to the caption
        // unchanged, neither split nor escaped.
        const QString path = f.WriteFile("資料 フォルダ/manual.txt", ManualOutline());

        f.Load(path);

        QCOMPARE(f.m_services.m_filters, QStringList{"text file (*.txt)"});
        QCOMPARE(f.m_services.m_messages.size(), 1u);
        const ShownMessage& shown = f.m_services.m_messages[0];
        QCOMPARE(shown.text, kLoaded);
        QCOMPARE(shown.caption, kTitle);
        QCOMPARE(shown.style, MB_ICONASTERISK | MB_OK);
        QCOMPARE(shown.ownerCaption, QStringLiteral("階層テキスト→HTML")); // the caption changes after OK
        QCOMPARE(f.m_dlg->windowTitle(), path);
        // The proposed name comes from the outline's title, not from the file: manual.txt would
        // have given a small m. It also replaces the name typed before the load.
        QCOMPARE(f.StyleSheetEdit()->text(), QStringLiteral("Manual.css"));
        // The controls show the members, which no Export has read yet: the defaults.
        QVERIFY(f.Check(IDC_NO_SELF_LINKS)->isChecked());
        QVERIFY(!f.Check(IDC_NUMBER_ITEMS)->isChecked());
        QVERIFY(f.SplitRadio(1)->isChecked());
        QVERIFY(f.Button(IDC_EXPORT)->isEnabled());
    }

    void loadAfterAnExportRestoresWhatThatExportRead()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Load(f.WriteFile("manual.txt", ManualOutline()));
        // These three settings reach the members through the Export below. The second set, made
        // after it, stays in the controls and is lost at the next Load.
        f.SetCheck(IDC_NUMBER_ITEMS, true);
        f.SetCheck(IDC_ALLOW_TAGS, false);
        ClickIndicator(f.SplitRadio(3));
        f.Export(IDNO);
        f.SetCheck(IDC_NUMBER_ITEMS, false);
        f.SetCheck(IDC_ALLOW_TAGS, true);
        ClickIndicator(f.SplitRadio(0));
        f.TypeStyleSheet("other.css");

        f.Load(f.WriteFile("guide.txt", ".Guide\nText.\n"));

        QVERIFY(f.Check(IDC_NUMBER_ITEMS)->isChecked());
        QVERIFY(!f.Check(IDC_ALLOW_TAGS)->isChecked());
        QVERIFY(f.SplitRadio(3)->isChecked());
        // The style sheet name is the exception to the restoring: it is proposed anew from the
        // title of the outline just loaded.
        QCOMPARE(f.StyleSheetEdit()->text(), QStringLiteral("Guide.css"));
        QCOMPARE(f.m_dlg->windowTitle(), f.m_dir.filePath("guide.txt"));
    }

    void failedLoadKeepsTheDialogAsItWas_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<QString>("file"); // "": not created
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("found"); // the line below the message, after the path
        const QString readError = QStringLiteral("次のファイルを読み込めませんでした。");
        // Each failure runs twice, because keeping the dialog as it was means a disabled Export
        // button at start but a usable earlier outline after a load.
        for (const bool loadedBefore : {false, true}) {
            const char* state = loadedBefore ? "after a load" : "at start";
            QTest::addRow("empty file %s", state)
                << loadedBefore << "empty.txt" << QByteArray() << kNotRecognised << kNoHeading;
            // A dot counts only in the first column, so the indented second line does not make
            // this file an outline.
            QTest::addRow("no heading %s", state)
                << loadedBefore << "plain.txt" << QByteArray("just text\n  .indented is no heading\n")
                << kNotRecognised << kNoHeading;
            QTest::addRow("missing file %s", state)
                << loadedBefore << "" << QByteArray() << kNotRecognised << "No such file or directory";
            // The trailing slash tells the test to create a directory of that name. It exists but
            // is no regular file, which gives the read error instead of the message about an
            // unrecognised file.
            QTest::addRow("read error %s", state)
                << loadedBefore << "folder.txt/" << QByteArray() << readError << "not a regular file";
        }
    }

    void failedLoadKeepsTheDialogAsItWas()
    {
        QFETCH(bool, loadedBefore);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, found);
        DialogFixture f;
        QVERIFY(f.IsUp());
        if (loadedBefore) f.Load(f.WriteFile("manual.txt", ManualOutline()));
        f.TypeStyleSheet("kept.css");
        const QString caption = f.m_dlg->windowTitle();
        // This path stays in use when the row names no file, and nothing is ever created there.
        QString path = f.m_dir.filePath("missing.txt");
        if (file.endsWith('/')) {
            // chopped(1) takes the slash off again, so "folder.txt/" becomes the directory
            // folder.txt.
            path = f.m_dir.filePath(file.chopped(1));
            QVERIFY(QDir().mkpath(path));
        } else if (!file.isEmpty()) {
            path = f.WriteFile(file, bytes);
        }
        // Dropping the message of the earlier load lets both variants expect exactly one message,
        // at index 0.
        f.m_services.m_messages.clear();

        f.Load(path);

        QCOMPARE(f.m_services.m_messages.size(), 1u);
        const ShownMessage& shown = f.m_services.m_messages[0];
        QCOMPARE(shown.style, MB_ICONHAND | MB_OK);
        QCOMPARE(shown.caption, kTitle);
        // The message, then the file and what was found in it (or the system's reason), each on a line of its own.
        QCOMPARE(shown.text, message + "\n" + path + ": " + found);
        QCOMPARE(f.m_dlg->windowTitle(), caption);
        QCOMPARE(f.StyleSheetEdit()->text(), QStringLiteral("kept.css"));
        // Export stays enabled exactly when an outline was loaded before; the failed attempt
        // neither enables nor disables it.
        QCOMPARE(f.Button(IDC_EXPORT)->isEnabled(), loadedBefore);
        QCOMPARE(f.m_dlg->m_commands.Summary().loaded, loadedBefore);

        if (!loadedBefore) return;
        // Export writes the outline the caption names, with the options of now, and asks its question.
        f.Export(IDYES);
        QCOMPARE(f.m_services.m_messages.size(), 2u);
        QCOMPARE(f.m_services.m_messages[1].text, kQuestion);
        // The page is named after the title of the first outline, which shows that the failed load
        // did not displace it.
        QCOMPARE(f.m_services.m_opened, std::vector<QUrl>{QUrl::fromLocalFile(f.m_dir.filePath("Manualindex.html"))});
        QFile page(f.m_dir.filePath("Manualcontent1.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // This name was typed before the failed load and was so far only in the edit box. Finding
        // it in the page shows that Export read the controls again.
        QVERIFY(page.readAll().contains("href=\"kept.css\""));
    }

    void cancelledLoadChangesNothing_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("at start") << false;
        QTest::newRow("after a load") << true;
    }

    void cancelledLoadChangesNothing()
    {
        QFETCH(bool, loadedBefore);
        DialogFixture f;
        QVERIFY(f.IsUp());
        if (loadedBefore) f.Load(f.WriteFile("manual.txt", ManualOutline()));
        f.TypeStyleSheet("typed.css");
        f.SetCheck(IDC_ALLOW_TAGS, false);
        const QString caption = f.m_dlg->windowTitle();
        const std::size_t messages = f.m_services.m_messages.size();

        // An empty answer makes the fake services return no file name, which is how a cancelled
        // file dialog looks to the dialog.
        f.Load(QString());

        // The earlier load opened a file dialog too, so the cancelled one is the second in that
        // row.
        QCOMPARE(f.m_services.m_filters.size(), loadedBefore ? 2 : 1);
        QCOMPARE(f.m_services.m_messages.size(), messages);
        QCOMPARE(f.m_dlg->windowTitle(), caption);
        QCOMPARE(f.StyleSheetEdit()->text(), QStringLiteral("typed.css"));
        QVERIFY(!f.Check(IDC_ALLOW_TAGS)->isChecked());
        QCOMPARE(f.Button(IDC_EXPORT)->isEnabled(), loadedBefore);
        QCOMPARE(f.m_dlg->m_commands.Summary().loaded, loadedBefore);
    }

    void exportCopiesEveryOption_data()
    {
        QTest::addColumn<bool>("noSelfLinks");
        QTest::addColumn<bool>("useStyleSheet");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<int>("split");
        QTest::addColumn<bool>("numberItems");
        QTest::addColumn<bool>("allowTags");
        // These values equal what the controls show right after the load, so this row alone would
        // pass if Export copied nothing. The rows below each differ from them.
        QTest::newRow("as proposed") << true << true << "Manual.css" << 1 << false << true;
        QTest::newRow("split 無し, all off") << false << false << "plain.css" << 0 << false << false;
        QTest::newRow("split ３, numbered") << true << false << "x.css" << 3 << true << true;
        QTest::newRow("empty style sheet name") << true << true << "" << 2 << false << true;
        // The blanks at both ends must survive, so nothing between the edit box and the options
        // may trim the name.
        QTest::newRow("name kept as typed") << false << true << " my sheet.css " << 1 << true << false;
    }

    void exportCopiesEveryOption()
    {
        QFETCH(bool, noSelfLinks);
        QFETCH(bool, useStyleSheet);
        QFETCH(QString, styleSheet);
        QFETCH(int, split);
        QFETCH(bool, numberItems);
        QFETCH(bool, allowTags);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Load(f.WriteFile("manual.txt", ManualOutline()));
        f.SetCheck(IDC_NO_SELF_LINKS, noSelfLinks);
        f.SetCheck(IDC_USE_STYLESHEET, useStyleSheet);
        f.TypeStyleSheet(styleSheet);
        ClickIndicator(f.SplitRadio(split));
        f.SetCheck(IDC_NUMBER_ITEMS, numberItems);
        f.SetCheck(IDC_ALLOW_TAGS, allowTags);

        f.Export(IDNO);

        const ExportOptions options = f.m_dlg->OptionsForExport();
        QCOMPARE(options.noSelfLinks, noSelfLinks);
        QCOMPARE(options.useStyleSheet, useStyleSheet);
        // An empty name is still a name: the optional has to hold the empty string, not be unset.
        QVERIFY(options.styleSheet.has_value()); // also when empty: the name as typed
        QCOMPARE(QString::fromStdString(*options.styleSheet), styleSheet);
        QCOMPARE(options.splitLevel, split);
        QCOMPARE(options.numberItems, numberItems);
        QCOMPARE(options.allowTags, allowTags);
        QVERIFY(QFileInfo::exists(f.m_dir.filePath("Manualindex.html")));

        QCOMPARE(f.m_services.m_messages.size(), 2u);
        const ShownMessage& question = f.m_services.m_messages[1];
        QCOMPARE(question.text, kQuestion);
        QCOMPARE(question.caption, kTitle);
        QCOMPARE(question.style, MB_ICONQUESTION | MB_YESNO);
        // IDNO was the answer, so the pages exist but none is opened.
        QVERIFY(f.m_services.m_opened.empty());
    }

    void yesOpensTheFramesetPageEveryTime()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        const QString path = f.WriteFile("資料 フォルダ/manual.txt", ManualOutline());
        f.Load(path);
        // The pages go into the folder of the outline, so the expected path is built from the
        // outline's own directory.
        const QString index = QFileInfo(path).path() + "/Manualindex.html";

        f.Export(IDYES);
        QCOMPARE(f.m_services.m_opened.size(), 1u);
        QCOMPARE(f.m_services.m_opened[0], QUrl::fromLocalFile(index));
        QVERIFY(QFileInfo::exists(index));

        // A second Export on the same load runs again with the options of now.
        ClickIndicator(f.SplitRadio(0));
        f.Export(IDYES);
        QCOMPARE(f.m_dlg->OptionsForExport().splitLevel, 0);
        // At split level 0 the content page has no number in its name: Manualcontent.html, where
        // level 1 starts at Manualcontent1.html.
        QVERIFY(QFileInfo::exists(QFileInfo(path).path() + "/Manualcontent.html"));
        QCOMPARE(f.m_services.m_opened.size(), 2u);
        QCOMPARE(f.m_services.m_opened[1], QUrl::fromLocalFile(index));
        // One message from the load and one question from each of the two exports.
        QCOMPARE(f.m_services.m_messages.size(), 3u);
        QCOMPARE(f.m_services.m_messages[2].text, kQuestion);
    }

    // The style sheet proposed for a title that would lead out of the directory, or hold a NUL, is named as the
    // pages are, with "_" for those bytes, and the pages link it.
    void proposedStyleSheetIsASafeName()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        // The length is given because the text holds a NUL: without it the array would end after
        // the 7 bytes before the NUL instead of holding all 15.
        f.Load(f.WriteFile("up.txt", QByteArray(".a/../b\0c\nbody\n", 15)));
        // Both slashes and the NUL become "_" while the dots stay: a/../b, NUL, c turns into
        // a_.._b_c, which is a single file name with no directory part.
        QCOMPARE(f.StyleSheetEdit()->text(), QStringLiteral("a_.._b_c.css"));
        f.Export(IDNO);
        QFile page(f.m_dir.filePath(QStringLiteral("a_.._b_ccontent1.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("href=\"a_.._b_c.css\""));
    }

    void pageTheBrowserCannotOpenIsReported()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        const QString path = f.WriteFile("資料 フォルダ/manual.txt", ManualOutline());
        f.Load(path);
        const QString index = QFileInfo(path).path() + "/Manualindex.html";
        // The failure is set after the load and stays set, so each later OpenUrl would fail as
        // well.
        f.m_services.m_openFailure = "xdg-open: no method available for opening 'Manualindex.html'";

        f.Export(IDYES);
        QCOMPARE(f.m_services.m_opened.size(), 1u);
        // The load's result, the question and then the failure: the question comes first because
        // the browser is tried only after Yes.
        QCOMPARE(f.m_services.m_messages.size(), 3u);
        const ShownMessage& failure = f.m_services.m_messages[2];
        QCOMPARE(failure.text, QStringLiteral("次のファイルをブラウザで開けませんでした。\n") + index +
                                   QStringLiteral(": xdg-open: no method available for opening 'Manualindex.html'"));
        QCOMPARE(failure.caption, kTitle);
        QCOMPARE(failure.style, MB_ICONEXCLAMATION | MB_OK);
        // The pages stay written and the dialog as it was: the next Export asks again.
        QVERIFY(QFileInfo::exists(index));
        QVERIFY(f.Button(IDC_EXPORT)->isEnabled());
        // IDNO keeps the browser out of this export, so it adds just the question as the fourth
        // message.
        f.Export(IDNO);
        QCOMPARE(f.m_services.m_messages.size(), 4u);
        QCOMPARE(f.m_services.m_messages[3].text, kQuestion);
    }

    void textsCrossTheOutlinesCodePage_data()
    {
        QTest::addColumn<QString>("typed"); // "": keep the proposed name
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("linked"); // by the pages, in the outline's code page
        // Two bytes for each of the three characters, six in all.
        const QByteArray root("\x8e\xe8\x88\xf8\x82\xab"); // 手引き in CP932
        QTest::newRow("proposed name") << "" << QStringLiteral("手引き.css") << root + ".css";
        // In CP932 the second byte of 表 is 0x5C, the ASCII backslash, so it has to be written as
        // part of a character and not replaced. The emoji has no CP932 code and becomes a single
        // "_", although QString stores it as two units.
        QTest::newRow("typed, one character without a place")
            << QStringLiteral("表\U0001F600.css") << QStringLiteral("表\U0001F600.css") << QByteArray("\x95\x5c_.css");
    }

    void textsCrossTheOutlinesCodePage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, linked);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Load(f.WriteFile("tebiki.txt", QByteArray(".\x8e\xe8\x88\xf8\x82\xab\n\x96\x7b\x95\xb6\n")));
        // The file has no mark of its encoding, so CP932 has to be recognised from its bytes. If
        // that failed, the linked names below would be written differently.
        QVERIFY(f.m_dlg->m_commands.Summary().encoding == EncodingMode::Cp932);
        QCOMPARE(f.StyleSheetEdit()->text(), QStringLiteral("手引き.css"));
        // An empty entry leaves the edit box alone, so that row exports the proposed name.
        if (!typed.isEmpty()) f.TypeStyleSheet(typed);
        QCOMPARE(f.StyleSheetEdit()->text(), shown);

        f.Export(IDYES);

        // The options keep the name in UTF-8 with the emoji intact. The change to CP932, and the
        // loss of that character, shows only in the page.
        QCOMPARE(f.m_dlg->OptionsForExport().styleSheet, std::optional<std::string>(shown.toStdString()));
        // The page is looked up by its Unicode name, although the text inside it is in CP932.
        QFile page(f.m_dir.filePath(QStringLiteral("手引きcontent1.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY2(page.readAll().contains("href=\"" + linked + "\""), linked.constData());
        QCOMPARE(f.m_services.m_opened.size(), 1u);
        QCOMPARE(f.m_services.m_opened[0], QUrl::fromLocalFile(f.m_dir.filePath(QStringLiteral("手引きindex.html"))));
        QVERIFY(QFileInfo::exists(f.m_dir.filePath(QStringLiteral("手引きindex.html"))));
    }

    void pagesThatCannotBeWrittenAreReported_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QStringList>("notWritten"); // the pages after it that are not written, first and last
        // Without the frameset page there is nothing to open, so the warning is the sole message
        // even though Yes is queued.
        QTest::newRow("frameset page") << "Manualindex.html" << false << QStringList();
        // A missing tree page leaves the frameset page usable, so the question still follows the
        // warning.
        QTest::newRow("tree page") << "Manualtree.html" << true << QStringList();
        // After the first content page fails, the other two are not tried. The warning gives them
        // as a range, from the first to the last.
        QTest::newRow("first content page, which ends the content pages")
            << "Manualcontent1.html" << true << QStringList{"Manualcontent2.html", "Manualcontent3.html"};
    }

    void pagesThatCannotBeWrittenAreReported()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, asks);
        QFETCH(QStringList, notWritten);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Load(f.WriteFile("manual.txt", ManualOutline()));
        // A directory at the page's name makes its creation fail, for root too.
        const QString page = f.m_dir.filePath(blocked);
        QVERIFY(QDir().mkpath(page));
        f.m_services.m_messages.clear();

        f.Export(IDYES);

        QCOMPARE(f.m_services.m_messages.size(), asks ? 2u : 1u);
        const ShownMessage& warning = f.m_services.m_messages[0];
        // Expected text: the heading line, then the blocked page with the system's reason. A
        // further line follows only when pages were left out because of it.
        QString listed = QStringLiteral("次のファイルを書き出せませんでした。\n") + page + ": Is a directory";
        if (!notWritten.isEmpty())
            listed += QLatin1Char('\n') + f.m_dir.filePath(notWritten[0]) + QStringLiteral(" … ") +
                      f.m_dir.filePath(notWritten[1]) +
                      QStringLiteral(": not written, an earlier page could not be opened");
        QCOMPARE(warning.text, listed);
        QCOMPARE(warning.style, MB_ICONEXCLAMATION | MB_OK);
        QCOMPARE(warning.caption, kTitle);
        // When the question comes it follows the warning, and Yes still opens the frameset page.
        if (asks) {
            QCOMPARE(f.m_services.m_messages[1].text, kQuestion);
            QCOMPARE(f.m_services.m_opened.size(), 1u);
            QCOMPARE(f.m_services.m_opened[0], QUrl::fromLocalFile(f.m_dir.filePath("Manualindex.html")));
        } else {
            QVERIFY(f.m_services.m_opened.empty());
        }
        QVERIFY(f.m_dlg->isVisible());
        QVERIFY(f.Button(IDC_EXPORT)->isEnabled());
    }

    void droppedFileLoadsAsTheLoadCommandDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("outline") << ManualOutline() << kLoaded;
        // The %1 stands for the path, which is known only once the fixture has written the file,
        // and is filled in at the comparison below.
        QTest::newRow("no outline") << QByteArray("no heading here\n") << kNotRecognised + "\n%1: " + kNoHeading;
    }

    void droppedFileLoadsAsTheLoadCommandDoes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        DialogFixture f;
        QVERIFY(f.IsUp());
        const QString path = f.WriteFile("資料/manual.txt", bytes);
        QMimeData data;
        // The remote address comes first, so the dialog has to pass over it and load the local
        // file behind it.
        data.setUrls({QUrl(QStringLiteral("https://example.org/other.txt")), QUrl::fromLocalFile(path)});
        QVERIFY(Drop(f.m_dlg.get(), data));
        // The load is queued by the drop and has not run when Drop returns, so the test has to
        // keep the event loop going until its message arrives.
        QTRY_COMPARE(f.m_services.m_messages.size(), 1u);
        QCOMPARE(f.m_services.m_messages[0].text, message.arg(path));
        QVERIFY(f.m_services.m_filters.isEmpty()); // no file dialog
        const bool loaded = message == kLoaded;
        QCOMPARE(f.m_dlg->windowTitle(), loaded ? path : QStringLiteral("階層テキスト→HTML"));
        QCOMPARE(f.StyleSheetEdit()->text(), loaded ? QStringLiteral("Manual.css") : QString());
        QCOMPARE(f.Button(IDC_EXPORT)->isEnabled(), loaded);
    }

    void dropWithoutALocalFileIsRefused()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        QMimeData text;
        // Plain text that looks like a path is not a list of URLs, so it must be refused even
        // though it names a local file.
        text.setText(QStringLiteral("/tmp/manual.txt"));
        QMimeData remote;
        remote.setUrls({QUrl(QStringLiteral("https://example.org/manual.txt"))});
        QVERIFY(!Drop(f.m_dlg.get(), text));
        QVERIFY(!Drop(f.m_dlg.get(), remote));
        // Without running the queue, the empty message list would prove nothing: a load wrongly
        // accepted would still be waiting.
        QVERIFY(RunQueuedEvents(*f.m_dlg)); // a load would have been queued on the dialog
        QVERIFY(f.m_services.m_messages.empty());
    }

    void fileGivenAtStartLoadsOnceTheDialogIsUp_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("outline") << true;
        QTest::newRow("missing file") << false;
    }

    void fileGivenAtStartLoadsOnceTheDialogIsUp()
    {
        QFETCH(bool, exists);
        // The dialog is built by hand here, because LoadOnStart has to be called before the dialog
        // is shown.
        QTemporaryDir dir;
        const QString path = dir.filePath("manual.txt");
        if (exists) {
            // The QFile is closed at the end of this block, which puts its bytes on disk before
            // the dialog reads them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ManualOutline());
        }
        CFakeServices services;
        CQuillmereDlg dlg(services);
        dlg.LoadOnStart(path);
        // LoadOnStart just remembers or queues the path; a message at this point would have had no
        // visible window behind it.
        QVERIFY(services.m_messages.empty());
        dlg.show();
        QTRY_COMPARE(services.m_messages.size(), 1u);
        QCOMPARE(services.m_messages[0].text,
                 exists ? kLoaded : kNotRecognised + "\n" + path + ": No such file or directory");
        // The owner's caption was recorded while the box was up. It is still the start title, so
        // the file's path became the caption only afterwards.
        QCOMPARE(services.m_messages[0].ownerCaption, QStringLiteral("階層テキスト→HTML"));
        QCOMPARE(dlg.windowTitle(), exists ? path : QStringLiteral("階層テキスト→HTML"));
        QCOMPARE(qobject_cast<QPushButton*>(dlg.GetDlgItem(IDC_EXPORT))->isEnabled(), exists);
        // A second load would be waiting in the queue, so the queue is run before the messages are
        // counted again.
        QVERIFY(RunQueuedEvents(dlg));
        QCOMPARE(services.m_messages.size(), 1u); // loaded once
    }

    void longExportShowsItsProgressInTheDialog_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("shown");
        QTest::newRow("past the delay") << 0 << true;
        // 60000 ms is a full minute, far longer than this small export takes, so the bar must not
        // appear.
        QTest::newRow("within the delay") << 60000 << false;
    }

    void longExportShowsItsProgressInTheDialog()
    {
        QFETCH(int, delay);
        QFETCH(bool, shown);
        DialogFixture f;
        QVERIFY(f.IsUp());
        f.Load(f.WriteFile("manual.txt", ManualOutline()));
        f.m_dlg->m_progressDelay = std::chrono::milliseconds(delay);
        auto* bar = f.m_dlg->findChild<QProgressBar*>();
        QVERIFY(bar != nullptr);
        QVERIFY(!bar->isVisible());
        struct Seen {
            int value, maximum;
            bool visible, busy;
        };
        std::vector<Seen> seen;
        // The bar's state is copied at each step, because it is hidden again by the time Export
        // returns. The comparisons wait until then too: a failing check inside the lambda would
        // leave the lambda, not the test.
        connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            const bool busy = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
            // The close box during the export is refused.
            if (seen.empty()) QVERIFY(!f.m_dlg->close());
            seen.push_back({value, bar->maximum(), bar->isVisible(), busy});
        });

        f.Export(IDNO);

        // Three content pages at split level 1, the frameset and tree pages, and the style sheet, written where it is
        // missing.
        QList<int> values;
        // In the row within the delay nothing was recorded and this loop does nothing; the empty
        // list of values is then what proves that the bar stayed unused.
        for (const Seen& s : seen) {
            values << s.value;
            QCOMPARE(s.maximum, 6);
            QVERIFY(s.visible);
            QVERIFY(s.busy);
        }
        // 3 content pages + 2 further pages + 1 style sheet = 6 steps, each reported once and in
        // order.
        const QList<int> expected = shown ? QList<int>{1, 2, 3, 4, 5, 6} : QList<int>();
        QCOMPARE(values, expected);
        QVERIFY(!bar->isVisible()); // nothing left on screen
        QVERIFY(f.m_dlg->isVisible());
        // The wait cursor is taken off again; a second push without a matching pop would leave one
        // here.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(f.m_services.m_messages.back().text, kQuestion);
        // The bar sits in the free space of the left column, clear of every control.
        for (const CDialog::CControl& control : f.m_dlg->Controls())
            QVERIFY(!control.widget->geometry().intersects(bar->geometry()));
    }

    void writeErrorShowsTheFailureAndAsksNothing()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        // The frameset page fits under a file-size limit of 4 KiB, the content page does not.
        f.Load(f.WriteFile("big.txt", ".Big\n" + QByteArray(8192, 'x') + "\n"));
        f.m_services.m_messages.clear();
        // By default SIGXFSZ ends the process when a write passes the file-size limit. Ignored, it
        // lets the write fail with an error that the export can report. The limit is set after the
        // outline is written, since that file is itself over 4096 bytes.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
        // put back without special rights.
        limited.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);

        f.Export(IDYES);

        // Limit and handler apply to the whole process, so they are restored before any check: a
        // failing check returns at once and would leave them in force for later writes.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        // Unlike a content page that could not be opened, a write that fails midway asks no
        // question, although Yes is queued and the frameset page exists.
        QCOMPARE(f.m_services.m_messages.size(), 1u);
        QCOMPARE(f.m_services.m_messages[0].text, QStringLiteral("次のファイルを書き出せませんでした。\n") +
                                                      f.m_dir.filePath("Bigcontent1.html") + ": File too large");
        QCOMPARE(f.m_services.m_messages[0].style, MB_ICONEXCLAMATION | MB_OK);
        QVERIFY(QFileInfo::exists(f.m_dir.filePath("Bigindex.html")));
        QVERIFY(f.m_services.m_opened.empty());
    }
};

} // namespace quillmere

using namespace quillmere;

// The tests need a QApplication for their widgets, and this macro creates it. The .moc include has
// to follow because the class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(LoadExportTests)
#include "load_export_tests.moc"
