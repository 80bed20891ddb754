#pragma once

#include <memory>
#include <string>
#include <vector>

// The command's arguments and its output as the system hands them over. Inside, text is UTF-8.

// The program's arguments, the program's name first, in UTF-8. On Windows they are taken from the command line as
// the system holds it, in UTF-16, so that a name the ANSI code page cannot spell arrives whole.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// While it exists, the UTF-8 text written to std::cout and std::cerr reaches them so that it reads right: on
// Windows a console gets it as UTF-16 characters, and output redirected to a file or a pipe gets the UTF-8 bytes
// with lines ended by a line feed alone, as on other systems. Elsewhere it changes nothing.
class CConsoleText {
public:
    CConsoleText();
    // Flushes both streams and gives them back what they wrote to before.
    ~CConsoleText();
    CConsoleText(const CConsoleText&) = delete;
    CConsoleText& operator=(const CConsoleText&) = delete;

private:
    struct Streams;
    std::unique_ptr<Streams> m_streams;
};
