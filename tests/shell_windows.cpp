#include "tests/cli_fixture.h"

#include "platform/ui_language.h"
#include "platform/win32.h"
#include "tests/helper_process.h"

#include <cstdlib>
#include <stdexcept>

namespace quillmere {

int RunInShell(const std::filesystem::path& dir, const std::string& prefix, const std::string& commandLine,
               const std::string& out, const std::string& err)
{
    if (!prefix.empty()) throw std::invalid_argument("cmd takes no prefix of shell commands: " + prefix);
    const std::wstring command = L"cd /d \"" + dir.wstring() + L"\" && " + Widen(commandLine) + L" >\"" +
                                 Widen(out) + L"\" 2>\"" + Widen(err) + L"\"";
    return _wsystem(command.c_str());
}

std::string ConvertCommand()
{
    // The tests are built into tests/ below the command's directory.
    std::string command = ProgramBesideThisOne("..\\quillmere-convert.exe");
    command.insert(command.begin(), '"');
    command += '"';
    return command;
}

std::string NotRecognised()
{
    // The command speaks the user's display language, which the tests share with it.
    return UserInterfaceLanguage() == UiLanguage::Japanese ? "階層付ファイルとして認識出来ませんでした。"
                                                           : "not recognised as a hierarchical text file ";
}

std::string NoSuchFile()
{
    return Win32Reason(ERROR_FILE_NOT_FOUND);
}

} // namespace quillmere
