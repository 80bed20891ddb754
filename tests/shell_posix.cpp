#include "tests/cli_fixture.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>

namespace quillmere {

int RunInShell(const std::filesystem::path& dir, const std::string& prefix, const std::string& commandLine,
               const std::string& out, const std::string& err)
{
    // The messages are in Japanese unless prefix chooses another locale.
    const std::string command = "cd '" + dir.string() + "' && export LC_ALL=ja_JP.UTF-8 && " + prefix + commandLine +
                                " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ConvertCommand()
{
    return "'" QUILLMERE_CONVERT "'";
}

std::string NotRecognised()
{
    // RunInShell gives the command a Japanese locale.
    return "階層付ファイルとして認識出来ませんでした。";
}

std::string NoSuchFile()
{
    return std::strerror(ENOENT);
}

} // namespace quillmere
