// The dialog program's command line as a shell runs it, with no display at all: --help and --version print and end.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Run {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out, err;
};

// Runs the built program with arguments in an environment without any display or platform choice.
Run RunWithoutDisplay(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLMERE_APP), arguments);
    Run run;
    run.finished = process.waitForFinished(60000);
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class CommandLineTests : public QObject {
    Q_OBJECT

private slots:
    void informationNeedsNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("printed"); // the whole output, or its beginning when it ends in "..."
        const QByteArray usage = "Usage: " + QByteArray(QUILLMERE_APP) + " [options] [FILE]\n...";
        const QByteArray version = "quillmere " QUILLMERE_VERSION "\n";
        QTest::newRow("--help") << QStringList{"--help"} << usage;
        QTest::newRow("-h with files") << QStringList{"-h", "a.txt", "b.txt"} << usage;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << usage;
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("--version with a file") << QStringList{"manual.txt", "-v"} << version;
        // The window system's own options are no error here: only the dialog's run takes them.
        QTest::newRow("--version after -platform") << QStringList{"-platform", "xcb", "--version"} << version;
    }

    void informationNeedsNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, printed);
        const Run run = RunWithoutDisplay(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        if (printed.endsWith("..."))
            QVERIFY2(run.out.startsWith(printed.chopped(3)), run.out.constData());
        else
            QCOMPARE(run.out, printed);
    }

    // Shows that the runs above had no display to fall back on: the dialog itself cannot start there.
    void dialogNeedsTheDisplayTheseRunsLack()
    {
        const Run run = RunWithoutDisplay({QStringLiteral("/nonexistent/manual.txt")});
        QVERIFY(run.finished);
        QVERIFY(run.status == QProcess::CrashExit || run.code != 0);
    }
};

QTEST_GUILESS_MAIN(CommandLineTests)
#include "command_line_tests.moc"
