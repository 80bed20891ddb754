#pragma once

class QCommandLineParser;

// The dialog's command line: quillmere [FILE], with --help and --version.
void DescribeCommandLine(QCommandLineParser& parser);

// When the arguments ask for --help, --help-all or --version, prints the answer and ends the process, before any
// window system is reached: they work without a display. Returns when the arguments ask for none of them.
void AnswerInformationOptions(int& argc, char** argv);
