#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

void DescribeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Turns a hierarchical text outline into linked HTML pages."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The outline to load at start"),
                                 QStringLiteral("[FILE]"));
}

void AnswerInformationOptions(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // An option unknown here may be one of the window system's (-platform, -display), which only the dialog's
    // application takes off the command line: it does not stand in the way of the answer.
    parser.parse(arguments);
    const bool version = parser.isSet(QStringLiteral("version"));
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (!version && !help && !helpAll) return;
    // A core application needs no display; each of these prints its answer and ends the process.
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    if (version) parser.showVersion();
    if (help) parser.showHelp(0);
    parser.process(core); // --help-all, which only process() answers
}
