#pragma once

#include <string>
#include <vector>

namespace quillmere {

// What the command line asks of quillmere.exe: the dialog with an outline to load at start or none, or a text to
// show instead (the usage, the version, a usage error) and the exit status after it.
struct CommandLine {
    std::wstring fileToLoad; // as given; empty: none
    std::wstring message; // empty: run the dialog
    int status = 0;
};

// The arguments after the program's name: at most one FILE, "--help", "--version", and "--" before a FILE that
// begins with "-".
CommandLine ParseCommandLine(const std::vector<std::wstring>& arguments);

} // namespace quillmere
