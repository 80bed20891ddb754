// The application's command line: `quillmere FILE` has the main dialog load FILE as soon as it is up; and the
// language of its interface, from the user's locale (QUILLMERE_EXPECTED_LANGUAGE: ja or en).

#include "fake_services.h"

#include "app/quillmere_app.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

// Answers as the fake does and closes the dialog once the first message box has been answered.
class CClosingServices : public CFakeServices {
public:
    QString m_strCaptionAtClose;
    QString m_strLoadButton;

    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style) override
    {
        if (m_messages.empty())
            QTimer::singleShot(0, owner, [this, owner] {
                m_strCaptionAtClose = owner->windowTitle();
                m_strLoadButton = owner->findChild<QPushButton*>(QStringLiteral("IDC_LOAD"))->text();
                owner->close();
            });
        return CFakeServices::MessageBox(owner, text, caption, style);
    }
};

} // namespace

class AppStartTests : public QObject {
    Q_OBJECT

public:
    AppStartTests(const CQuillmereApp& app, QString path) : m_app(app), m_path(std::move(path)) {}

private slots:
    void relativeFileBecomesAFullPath()
    {
        QCOMPARE(m_app.FileToLoad(), m_path);
    }

    void mainDialogLoadsTheFileAtStart()
    {
        const bool japanese = qEnvironmentVariable("QUILLMERE_EXPECTED_LANGUAGE") == QStringLiteral("ja");
        QCOMPARE(m_app.Language(), japanese ? UiLanguage::Japanese : UiLanguage::English);
        CClosingServices services;
        m_app.RunMainDialog(services);
        QCOMPARE(services.m_messages.size(), 1u);
        QCOMPARE(services.m_messages[0].text,
                 japanese ? QStringLiteral("読み込みました") : QStringLiteral("The outline was loaded."));
        QCOMPARE(services.m_strLoadButton, japanese ? QStringLiteral("読み込み") : QStringLiteral("Load"));
        QVERIFY(services.m_filters.isEmpty()); // no file dialog
        QCOMPARE(services.m_strCaptionAtClose, m_path);
    }

private:
    const CQuillmereApp& m_app;
    const QString m_path;
};

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    QFile outline(dir.filePath(QStringLiteral("manual.txt")));
    if (!dir.isValid() || !outline.open(QIODevice::WriteOnly) || outline.write(".Manual\nAbout.\n") < 0) return 1;
    outline.close();
    if (!QDir::setCurrent(dir.path())) return 1;

    char file[] = "manual.txt";
    std::vector<char*> arguments{argv[0], file, nullptr};
    int count = 2;
    CQuillmereApp app(count, arguments.data());
    AppStartTests tests(app, QFileInfo(outline).absoluteFilePath());
    return QTest::qExec(&tests, argc > 0 ? 1 : 0, argv);
}

#include "app_start_tests.moc"
