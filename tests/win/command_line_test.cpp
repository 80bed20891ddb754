/*
 * Checks what ParseCommandLine makes of an argument list: the file to load, whether there is a
 * message, and the exit status. One table drives the parsing cases, and a separate test compares
 * the version message word for word.
 */
#include "win/command_line.h"

#include "tests/win/case_name.h"

namespace quillmere {

namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::wstring> arguments;
    std::wstring fileToLoad;
    // Tells only whether a message is expected. Its text is not compared, so the wording can
    // change without touching the table.
    bool message;
    int status;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, Parses)
{
    const CommandLineCase& expected = GetParam();
    const CommandLine parsed = ParseCommandLine(expected.arguments);
    EXPECT_EQ(parsed.fileToLoad, expected.fileToLoad);
    EXPECT_EQ(!parsed.message.empty(), expected.message);
    EXPECT_EQ(parsed.status, expected.status);
}

// The status tells two kinds of message apart: two files or an unknown option give 2, help and
// version give 0. Either way no file is left to load, even where a.txt comes before --version.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(CommandLineCase{"none", {}, L"", false, 0},
                    CommandLineCase{"file", {L"ノート.txt"}, L"ノート.txt", false, 0},
                    CommandLineCase{"dash_file_after_end_of_options", {L"--", L"-x.txt"}, L"-x.txt", false, 0},
                    CommandLineCase{"lone_dash_is_a_file", {L"-"}, L"-", false, 0},
                    CommandLineCase{"two_files", {L"a.txt", L"b.txt"}, L"", true, 2},
                    CommandLineCase{"unknown_option", {L"--bogus", L"a.txt"}, L"", true, 2},
                    CommandLineCase{"help", {L"--help"}, L"", true, 0},
                    CommandLineCase{"version", {L"a.txt", L"--version"}, L"", true, 0}),
    CaseName());

TEST(CommandLineTest, VersionNamesTheVersion)
{
    // The version macro has to be a wide string literal, because it is joined to the literal
    // before it at compile time.
    EXPECT_EQ(ParseCommandLine({L"--version"}).message, L"quillmere " QUILLMERE_VERSION_W);
}

} // namespace

} // namespace quillmere
