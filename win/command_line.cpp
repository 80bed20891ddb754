/*
 * Reads the arguments in one pass into either a file to load or a message with its exit status.
 * The first help, version or unknown option ends the pass at once; the number of files is checked
 * only after it.
 */
#include "win/command_line.h"

namespace quillmere {

namespace {

const wchar_t* const kUsage = L"Usage: quillmere [FILE]\n"
                              L"Turns a hierarchical text outline into linked HTML pages.\n\n"
                              L"  FILE       the outline to load at start\n"
                              L"  --help     shows this text\n"
                              L"  --version  shows the version";

} // namespace

CommandLine ParseCommandLine(const std::vector<std::wstring>& arguments)
{
    std::vector<std::wstring> files;
    bool options = true;
    for (const std::wstring& argument : arguments) {
        if (options && argument == L"--") {
            options = false;
        } else if (options && argument == L"--help") {
            return {{}, kUsage, 0};
        } else if (options && argument == L"--version") {
            return {{}, L"quillmere " QUILLMERE_VERSION_W, 0};
        } else if (options && argument.size() > 1 && argument.front() == L'-') {
            return {{}, L"quillmere: unknown option " + argument + L"\n\n" + kUsage, 2};
        } else {
            // A lone "-" also lands here, as does "--help" once "--" has been seen.
            files.push_back(argument);
        }
    }
    // Given "a b --help", the loop has already returned the usage with status 0.
    if (files.size() > 1) return {{}, std::wstring(L"quillmere: one FILE at most\n\n") + kUsage, 2};
    return {files.empty() ? std::wstring() : files.front(), {}, 0};
}

} // namespace quillmere
