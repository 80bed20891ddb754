#pragma once

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quillmere {

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs commandLine in dir through the system's shell (sh, or cmd on Windows), after the shell commands of prefix
// (POSIX systems only), with standard output into out and errors into err. The exit status, or -1 when the
// command did not end by itself.
int RunInShell(const std::filesystem::path& dir, const std::string& prefix, const std::string& commandLine,
               const std::string& out, const std::string& err);
// quillmere-convert as the shell takes it: its path, quoted.
std::string ConvertCommand();
// What the system says of a file that is not there.
std::string NoSuchFile();
// What the command says of a file that is no outline, in the language it speaks to the tests.
std::string NotRecognised();

class CliTest : public ::testing::Test {
protected:
    static std::string Read(const std::filesystem::path& path) { return ReadFile(path); }
    void Write(const std::string& name, const std::string& bytes) { WriteFile(dir / name, bytes); }
    // The file of the UTF-8 name in dir, and its path as the command prints it.
    std::filesystem::path In(const std::string& name) const { return dir / Utf8Path(name); }
    std::string PathOf(const std::string& name) const { return Utf8(In(name)); }
    // Runs the converter in dir with the arguments, which the tests write without shell metacharacters, after the
    // shell commands of prefix (a limit, a command that runs it); standard output goes to stdoutPath when given.
    Result Run(const std::string& args, const std::string& prefix = "", const std::string& stdoutPath = "")
    {
        const std::string out = stdoutPath.empty() ? (dir / ".out").string() : stdoutPath;
        const int status = RunInShell(dir, prefix, ConvertCommand() + " " + args, out, (dir / ".err").string());
        Result r{status, Read(dir / ".out"), Read(dir / ".err")};
        std::filesystem::remove(dir / ".out");
        std::filesystem::remove(dir / ".err");
        return r;
    }
    TempDir temp;
    const std::filesystem::path& dir = temp.path;
};

} // namespace quillmere
