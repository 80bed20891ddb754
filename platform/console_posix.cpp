/*
 * Passes the arguments on as they came and leaves the output streams alone.
 */
#include "platform/console.h"

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

struct CConsoleText::Streams {};

CConsoleText::CConsoleText() = default;

CConsoleText::~CConsoleText() = default;
