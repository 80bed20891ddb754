// The desktop's services as the main dialog uses them: message boxes with the style's icon and buttons, the open-file
// dialog, and Qt's own texts in Japanese.

#include "dialog_fixture.h"

#include "app/desktop_services.h"
#include "app/qt_translations.h"
#include "app/resource_ids.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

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
    WithModal([&] { result = services.MessageBox(owner, QStringLiteral("本文"), QStringLiteral("題"), style); },
              [&](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  if (box == nullptr) return;
                  shown = {box->icon(), box->standardButtons(), box->text(), box->windowTitle(), {},
                           box->parentWidget(), box->textFormat()};
                  if (QAbstractButton* yes = box->button(QMessageBox::Yes)) shown.yesText = yes->text();
                  box->button(press)->click();
              });
    return {shown, result};
}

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
        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("information") << uint(MB_ICONASTERISK | MB_OK) << int(QMessageBox::Information) << ok << ok
                                     << IDOK;
        QTest::newRow("stop") << uint(MB_ICONHAND | MB_OK) << int(QMessageBox::Critical) << ok << ok << IDOK;
        QTest::newRow("exclamation") << uint(MB_ICONEXCLAMATION | MB_OK) << int(QMessageBox::Warning) << ok << ok
                                     << IDOK;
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
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(pressed, result);
    }

    void qtTextsReadJapaneseUnderAJapaneseLocale()
    {
        QTranslator translator;
        QVERIFY2(LoadQtTranslations(translator, QLocale(QLocale::Japanese, QLocale::Japan)),
                 "no qtbase_ja.qm: is qt6-translations-l10n installed?");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        DialogFixture f;
        QVERIFY(f.IsUp());
        const ShownBox shown = ShowAndPress(f.m_dlg.get(), MB_ICONQUESTION | MB_YESNO, QMessageBox::No).first;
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
        std::optional<QString> answer = QString();
        const bool shown = WithModal(
            [&] {
                answer = services.GetOpenFileName(f.m_dlg.get(), QStringLiteral("text file (*.txt)"), f.m_dir.path());
            },
            [&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    filters = dialog->nameFilters();
                    mode = dialog->fileMode();
                    opened = dialog->directory().absolutePath();
                }
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            });
        QVERIFY(shown);
        QCOMPARE(filters, QStringList{"text file (*.txt)"});
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(opened, QDir(f.m_dir.path()).absolutePath());
        QCOMPARE(answer, std::nullopt);
    }
};

QTEST_MAIN(ServicesTests)
#include "services_tests.moc"
