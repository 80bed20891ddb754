/*
 * Checks which mentions of headings in an outline's bodies become links under each link rule, and
 * why the smart rule drops the others. The cases are mainly tables of outline lines with the links
 * and drops expected from them. The fixture loads the lines, runs the passes that come before
 * linking, applies one rule and renders the outcome as short strings of ids, text and reason. The
 * smart rule's tables run with several sizes of search memory, which must not change the outcome.
 * Two tests run whole exports instead, where the rule comes from the options.
 */
#include "convert/smart_links.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include "outline/encoding.h"

#include <cstdio>
#include <optional>
#include <span>

namespace {

// Gives the ending of each string of Drops(), so the expected drops in the tables must use these
// exact spellings. With no default case, a compiler that warns about unhandled enumerators points
// here when a reason is added.
const char* DropName(MentionDrop reason)
{
    switch (reason) {
    case MentionDrop::ShortHeading: return "short";
    case MentionDrop::CutWord: return "cut";
    case MentionDrop::OwnHeading: return "own";
    case MentionDrop::OtherChapter: return "other chapter";
    case MentionDrop::NotReference: return "not a reference";
    case MentionDrop::Repeated: return "repeated";
    }
    return "?";
}

class SmartLinksTest : public ::testing::Test, public OutlineFixture {
public:
    // Loads the lines and runs the passes of an export up to the cross-links, by the given rule; the smart rule's
    // search takes at most searchBytes when given.
    void Link(const std::vector<std::string>& lines, LinkRule rule, CodePage cp = CodePage::Utf8,
              std::optional<std::size_t> searchBytes = std::nullopt)
    {
        // Any code page but UTF-8 is loaded as CP932. The lines are passed on unchanged, so the
        // caller must have their bytes in the right code page already.
        LoadForLinking(lines, cp == CodePage::Utf8 ? EncodingMode::Utf8 : EncodingMode::Cp932);
        // A run of the default rule stores no dropped mentions, so without this Drops() would
        // still show those of the run before.
        m_dropped.clear();
        if (rule == LinkRule::Smart) {
            // The size is passed only when given; otherwise the argument is left out and
            // LinkSmart's own default applies, so the tests follow a change of that default.
            m_dropped = searchBytes ? LinkSmart(outline, SortHeadings(outline), true, true, *searchBytes)
                                    : LinkSmart(outline, SortHeadings(outline), true, true);
        } else {
            LinkHeadings(outline, SortHeadings(outline), true, pool);
        }
    }

    // Each link as "id of the heading whose body holds it:text>target id", in outline order.
    std::vector<std::string> Links() const
    {
        // The ids are unique under one root heading only. For .A, ..Opt, x, .B, ..Note, "See
        // Opt.", ...Opt, y they run 0 to 2 and then again 0 to 4, so "1:Opt>3" is a mention in the
        // body of Note and its target is the Opt under .B.
        std::vector<std::string> links;
        // The leading :: picks the free function; the plain name would find this member, which
        // takes no argument, and would not compile.
        for (const LinkView& link : ::Links(outline))
            links.push_back(std::to_string(link.item->m_nParentId) + ":" + link.text + ">" +
                            std::to_string(link.target->m_nId));
        return links;
    }

    // Each dropped mention as "source id:text>target id why".
    std::vector<std::string> Drops() const
    {
        std::vector<std::string> drops;
        for (const CDroppedMention& d : m_dropped)
            drops.push_back(std::to_string(d.sourceId) + ":" + d.text->str() + ">" + std::to_string(d.targetId) + " " +
                            DropName(d.reason));
        return drops;
    }

    // The mentions dropped by the last LinkSmart call. A test that runs the passes itself must
    // store the result here before it calls Drops(); Export() fills the fixture's dropped instead.
    std::vector<CDroppedMention> m_dropped;
};

// The smart rule's search with all names in one automaton, and with room for only a few states, so that the names
// are searched a few at a time and the longer ones each alone: the links and dropped mentions are the same.
const std::optional<std::size_t> kSearchRooms[] = {std::nullopt, 60, 300};

std::string RoomName(std::optional<std::size_t> room)
{
    return room ? " in batches of " + std::to_string(*room) + " bytes" : "";
}

// One outline with the results of both rules side by side. In the first row the default rule makes
// five links; the smart rule keeps the whole words pass and char and drops the mentions inside
// passwd, charset and 9char as cut.
struct RuleCase {
    const char* what;
    // The number of leading dots is the heading's level, and a line without a dot is body text. In
    // the first row M is the root with id 0, pass, char and Note are 1 to 3 and the body is 4;
    // links from that body are written with 3, the id of Note.
    std::vector<std::string> lines;
    // Texts are compared as they stand after escaping, so the heading "&&" is expected with its
    // ampersands escaped. Of the two headings Xyz, 2 and 5, the default rule takes 5, the smart
    // rule the one before the mention, 2.
    std::vector<std::string> all;   // the links of the default rule
    // A mention of the body's own heading leaves its bytes free: in "Cat food is for a Cat." below
    // Cat food, the Cat inside the dropped "Cat food" is the one that links, and the later Cat
    // counts as repeated.
    std::vector<std::string> smart; // the links of the smart rule
    // Mentions covered by a longer one are not listed. In "Cat food or Cat food, not Cat." the
    // second "Cat food" is dropped as repeated, yet the Cat inside it is neither linked nor
    // listed; just the last Cat links to 1.
    std::vector<std::string> drops; // the mentions the smart rule dropped
    // The code page the lines' bytes are already in, as this table is loaded without conversion.
    // In the CP932 row the trail byte 0x41 equals an ASCII letter; a check of that byte alone
    // would take Abc for part of a longer word and drop it as cut.
    CodePage cp = CodePage::Utf8;
};

// Ids: the headings and text items number from 0 in outline order; a link names the heading whose body holds it.
const RuleCase kRuleCases[] = {
    {"a mention that cuts an ASCII word",
     {".M", "..pass", "..char", "..Note", "passwd, pass; charset, char, 9char."},
     {"3:pass>1", "3:pass>1", "3:char>2", "3:char>2", "3:char>2"},
     {"3:pass>1", "3:char>2"},
     {"3:pass>1 cut", "3:char>2 cut", "3:char>2 cut"}},
    {"a word inside a longer one, an option inside a word or a longer option",
     {".M", "..U_CO", "..--all", "..Note", "CPU_COUNT, x--all, ---all and --all."},
     {"3:U_CO>1", "3:--all>2", "3:--all>2", "3:--all>2"},
     {"3:--all>2"},
     {"3:U_CO>1 cut", "3:--all>2 cut", "3:--all>2 cut"}},
    {"CJK text has no word edges",
     {".M", "..ファイル", "..Note", "設定ファイルを読む"},
     {"2:ファイル>1"},
     {"2:ファイル>1"},
     {}},
    {"a CP932 trail byte that looks like a letter is no word",
     {".M", "..Abc", "..Note", "\x83\x41" "Abc"}, // "アAbc"
     {"2:Abc>1"},
     {"2:Abc>1"},
     {},
     CodePage::Cp932},
    {"same-text headings in two chapters: each chapter's own, none outside them",
     {".Manual", "Options of all.", "..List", "See Options.", "...Options", "list options.", "..Copy",
      "See Options.", "...Options", "copy options.", "..Move", "See Options."},
     {"0:Options>8", "2:Options>8", "6:Options>8", "10:Options>8"},
     {"2:Options>4", "6:Options>8"},
     {"0:Options>4 other chapter", "10:Options>8 other chapter"}},
    {"among equally near headings the one before the mention",
     {".M", "..A", "...Xyz", "...Y", "See Xyz.", "...Xyz"},
     {"3:Xyz>5"},
     {"3:Xyz>2"},
     {}},
    {"a heading of the mention's own chapter below it",
     {".M", "..Xyz", "..A", "See Xyz.", "....Xyz"},
     {"2:Xyz>4"},
     {"2:Xyz>4"},
     {}},
    {"headings of one character or of one or two ASCII characters",
     {".R", "..式", "..-l", "..ab", "..abc", "..&&", "...Note", "数式 -l ab abc && a&b"},
     {"6:式>1", "6:-l>2", "6:ab>3", "6:abc>4", "6:&amp;&amp;>5"},
     {"6:abc>4"},
     {"6:式>1 short", "6:-l>2 short", "6:ab>3 short", "6:&amp;&amp;>5 short"}},
    {"a second root heading, whose ids start again",
     {".A", "..Opt", "x", ".B", "..Note", "See Opt.", "...Opt", "y"},
     {"1:Opt>3"},
     {"1:Opt>3"},
     {}},
    {"the second mention in a body",
     {".R", "..Cat", "..Dog", "Cat, Cat and Dog.", "..Eel", "Cat."},
     {"2:Cat>1", "2:Cat>1", "4:Cat>1"},
     {"2:Cat>1", "4:Cat>1"},
     {"2:Cat>1 repeated", "2:Dog>2 own"}},
    {"a repeated mention still covers the shorter heading inside it",
     {".R", "..Cat", "..Cat food", "..Menu", "Cat food or Cat food, not Cat."},
     {"3:Cat food>2", "3:Cat food>2", "3:Cat>1"},
     {"3:Cat food>2", "3:Cat>1"},
     {"3:Cat food>2 repeated"}},
    {"a mention of the heading in its own body covers nothing",
     {".R", "..Cat", "..Cat food", "Cat food is for a Cat."},
     {"2:Cat>1", "2:Cat>1"},
     {"2:Cat>1"},
     {"2:Cat food>2 own", "2:Cat>1 repeated"}},
};

TEST_F(SmartLinksTest, RulesOnTopOfTheDefaultRule)
{
    for (const RuleCase& c : kRuleCases) {
        // Link() loads the outline afresh, so no links carry over between runs. The default rule
        // takes no search size and therefore runs once, outside the loop.
        Link(c.lines, LinkRule::All, c.cp);
        EXPECT_EQ(Links(), c.all) << c.what << " (all)";
        for (const std::optional<std::size_t> room : kSearchRooms) {
            Link(c.lines, LinkRule::Smart, c.cp, room);
            EXPECT_EQ(Links(), c.smart) << c.what << " (smart)" << RoomName(room);
            EXPECT_EQ(Drops(), c.drops) << c.what << " (smart)" << RoomName(room);
        }
    }
}

// A case of the rules only the smart rule has. Lines and results are in UTF-8; a Shift_JIS case converts them.
struct SmartCase {
    const char* what;
    // Kept in UTF-8 whatever cp says, as CheckSmartCases converts the lines before loading; the
    // bytes of a RuleCase are loaded as written.
    std::vector<std::string> lines;
    std::vector<std::string> links;
    // A drop names the heading that was considered for the mention. In the first chapter case the
    // body below 15, in mv(1), mentions Options, which ls(1) has as 5 and cp(1) as 9; the drop is
    // written with 9, the nearer one before it.
    std::vector<std::string> drops;
    CodePage cp = CodePage::Utf8;
};

// Declared here because the definition comes after the tables. As a free function it needs Link(),
// Links() and Drops() to be public.
void CheckSmartCases(SmartLinksTest& test, std::span<const SmartCase> cases);

// Chapters are the headings directly below the root. A name that headings of two chapters have is a section name;
// a name in words of a heading inside a chapter is that chapter's own.
const SmartCase kChapterCases[] = {
    {"section names of manual pages link inside their page only, code-like names anywhere",
     {".Manual", "Options and --help of every page.", "..ls(1)", "...Description",
      "Sorts by name; see Options and --help.", "...Options", "....--help", "Shows help.", "..cp(1)", "...Options",
      "....--help", "Shows help.", "..../etc/cp.conf", "Read first, unlike ls(1).", "..mv(1)", "...Description",
      "Moves files; see Options, --help and /etc/cp.conf."},
     {"3:Options>5", "3:--help>6", "12:ls(1)>2", "15:/etc/cp.conf>12"},
     {"0:Options>5 other chapter", "0:--help>6 other chapter", "15:Options>9 other chapter",
      "15:--help>10 other chapter"}},
    {"a section name of Japanese pages, in passing and as a reference",
     {".マニュアル", "..chage(1)", "...書式", "chage [オプション] ユーザー", "...説明",
      "日付は YYYY-MM-DD という書式で指定する。書式は前述の 書式 を参照。", "..passwd(1)", "...書式",
      "passwd [オプション]", "...説明", "詳しくは chage(1) を参照。", "..useradd(8)", "...説明",
      "この書式は前述の 書式 の通り。"},
     {"4:書式>2", "9:chage(1)>1"},
     {"4:書式>2 not a reference", "4:書式>2 not a reference", "12:書式>7 other chapter",
      "12:書式>7 other chapter"}},
    {"the words of a manual page's headings are that page's",
     {".マニュアル", "..ls(1)", "...参照", "ls の一覧。", "..cp(1)", "...説明", "詳しくは ls(1) を参照。"},
     {"5:ls(1)>1"},
     {"5:参照>2 other chapter"}},
    {"chapters that share their sections are pages: their words stay in them, code does not",
     {".Reference", "..File system", "...fs.open()", "...Flags", "....Append mode", "Appends at the end.",
      "...Notes", "..Stream", "...Notes", "Data waits in Append mode until fs.open() returns; see Flags."},
     {"8:fs.open()>2"},
     {"8:Append mode>4 other chapter", "8:Flags>3 other chapter"}},
    {"the chapters of one document share their words",
     {".Guide", "..Install", "...Requirements", "..Usage", "...Options", "..Index", "Requirements, Options."},
     {"5:Requirements>2", "5:Options>4"},
     {}},
    {"a section of one long page as a reference, a short word too, a term in passing",
     {".bash マニュアル", "..bash(1)", "...展開", "展開は 7 種類あります。詳しくは後述の パス名展開 を参照。",
      "....パス名展開", "パス名展開のあと、コマンド置換は行われません。", "....コマンド置換", "....検索",
      "PATH を検索する。", "...パラメータ",
      "パス名展開を行い、検索の前に 展開 を参照してください。後述の 検索 を参照。"},
     {"2:パス名展開>4", "4:コマンド置換>6", "9:パス名展開>4", "9:展開>2", "9:検索>7"},
     {"2:展開>2 own", "4:パス名展開>4 own", "4:展開>2 own", "7:検索>7 own", "9:検索>7 not a reference"}},
    {"an option is its page's own: another page's option of that name is not linked",
     {".Manual", "..uustat(1)", "...Options", "....-M", "Mails; see also --mail.", "..runtest(1)", "...Options",
      "....--mail", "Sends mail.", "...Description", "Run with --mail."},
     {"9:--mail>7"},
     {"3:--mail>7 other chapter"}},
    {"one English word below a chapter is linked only as a reference",
     {".API", "..Modules", "...The module scope", "....exports", "....require(id)", "...Folders",
      "Use subpath exports or require(); see exports."},
     {"5:require()>4", "5:exports>3"},
     {"5:exports>3 not a reference"}},
    {"the headings a body lies under are where the reader is",
     {".Guide", "..Buffer", "...buf.fill()", "Fills the Buffer.", "..Stream", "Writes a Buffer."},
     {"4:Buffer>1"},
     {"2:Buffer>1 own"}},
};

// Words stay in their chapter where the chapters act as pages. Both chapters of .Reference have
// Notes, so Flags, 3, is dropped when mentioned in Stream; the chapters of .Guide share no
// section, so the body of Index, 5, links to Requirements, 2, and Options, 4, in other chapters.
TEST_F(SmartLinksTest, NamesStayInTheirChapter)
{
    CheckSmartCases(*this, kChapterCases);
}

// Manual page references and mentions written as references.
const SmartCase kReferenceCases[] = {
    {"manual page references name a page, ASCII case folded, each one linked",
     {".Manual", "..read(2)", "Reads; see also READ(2), write(2) and readv(2).", "..write(2)",
      "Writes; see read(2) and read(2) again, or pread(2).", "..passwd(1)", "..passwd(5)",
      "The file; see passwd(1), Passwd(5), chage(1).", "..chage", "Ages."},
     {"1:write(2)>3", "3:read(2)>1", "3:read(2)>1", "6:passwd(1)>5", "6:chage(1)>8"},
     {"1:READ(2)>1 own", "3:read(2)>1 cut", "6:Passwd(5)>6 own"}},
    {"a reference names a page, not a section of some page",
     {".Manual", "..open(2)", "...NFS", "Locks over NFS.", "..fstab(5)", "See nfs(5) and open(2)."},
     {"4:open(2)>1"},
     {"2:NFS>2 own"}},
    {"manual page references in Japanese text",
     {".マニュアル", "..ls(1)", "...関連項目", "cp(1)、mv(1)", "..cp(1)", "...説明",
      "ls(1) と同じく、詳しくは mv(1) を参照。ls(1) も参照。", "..mv(1)"},
     {"2:cp(1)>4", "2:mv(1)>7", "5:ls(1)>1", "5:mv(1)>7", "5:ls(1)>1"},
     {}},
    {"a mention after \"see\" or \"refer to\" is linked again",
     {".Guide", "..Install", "..Upgrade",
      "Install first. Then, see Install; oversee Install; refer to \"Install\" and Install."},
     {"2:Install>1", "2:Install>1", "2:Install>1"},
     {"2:Install>1 repeated", "2:Install>1 repeated"}},
    {"前述の, セクションを参照, の説明を参照 are references; bash の X を参照 and を参照される are not",
     {".マニュアル", "..bash(1)", "...シェルの文法", "....複合コマンド", "....単純なコマンド",
      "単純なコマンドか複合コマンドを書く。前述の 複合コマンド を見よ。複合コマンド セクションを参照。"
      "複合コマンドの説明を参照。bash の 複合コマンド を参照。複合コマンドを参照されると。"},
     {"4:複合コマンド>3", "4:複合コマンド>3", "4:複合コマンド>3", "4:複合コマンド>3"},
     {"4:単純なコマンド>4 own", "4:複合コマンド>3 repeated", "4:複合コマンド>3 repeated"}},
    {"a reference in Shift_JIS, whose \"ソ\" ends in a backslash byte",
     {".マニュアル", "..ソースコード", "..ビルド", "ソースコードを書く。後述の ソースコード を参照。ソースコード。"},
     {"2:ソースコード>1", "2:ソースコード>1"},
     {"2:ソースコード>1 repeated"},
     CodePage::Cp932},
};

// A mention written as a reference is exempt from the once-per-body rule. In the Install row the
// first mention and those after "see" and "refer to" link, while the one after "oversee" and the
// last are dropped as repeated: "see" counts only as a whole word.
TEST_F(SmartLinksTest, ReferencesAreLinked)
{
    CheckSmartCases(*this, kReferenceCases);
}

// Headings with a gloss or a call signature.
const std::vector<std::string> kGlossedLines = {
    ".マニュアル", "..bash(1)", "...パラメータ", "....位置パラメータ(Positional Parameters)",
    "....特殊パラメータ （Special Parameters）", "....式（Expression）", "...展開",
    "位置パラメータと特殊パラメータを展開する。式も。"};
// The rows copy kGlossedLines, which must be defined above them, since objects in one source file
// are initialised in the order written. Its headings have the ids 0 to 6 and its body belongs to
// 6. The heading with id 5 has a name of one character before its gloss, so its mention gives
// neither a link nor a drop.
const SmartCase kAliasCases[] = {
    {"a glossed Japanese heading is found by its name", kGlossedLines,
     {"6:位置パラメータ>3", "6:特殊パラメータ>4"},
     {"6:展開>6 own"}},
    {"the same in Shift_JIS", kGlossedLines,
     {"6:位置パラメータ>3", "6:特殊パラメータ>4"},
     {"6:展開>6 own"},
     CodePage::Cp932},
    {"no gloss of two ASCII characters, of a manual section, or of a section name",
     {".Manual", "..Shells", "...Comments (COMMENTS)", "...History (HISTORY)", "....Here Documents (heredoc)",
      "....ls (LS)", "...Notes", "Here Documents, History, ls, chage; see Comments.", "..Tools",
      "...History (HISTORY)", "...chage(1)"},
     {"6:Here Documents>4", "6:Comments>2"},
     {}},
    {"a call signature is found by name() and, when qualified, by its name",
     {".API", "..File system", "...fs.open(path[, flags[, mode]], callback)", "...filehandle.read(buffer)",
      "...filehandle.read([options])", "...fs.openSync(path)",
      "Like fs.open(), but returns; see filehandle.read().", "...Flags", "Used by fs.open, not by fs.openSync.",
      "..Async hooks", "...Callbacks", "....destroy(asyncId)", "Called by destroy().", "..Stream",
      "...Callbacks", "Implement destroy(), call fs.open() and require().", "..Globals", "...require(id)"},
     {"5:fs.open()>2", "5:filehandle.read()>4", "7:fs.open>2", "7:fs.openSync>5", "14:fs.open()>2",
      "14:require()>17"},
     {"11:destroy()>11 own", "14:destroy()>11 other chapter"}},
    {"a constructor is a call of new Name",
     {".API", "..Buffer", "...new Buffer(size)", "...new assert.AssertionError(options)", "...Notes",
      "Returns a new Buffer; new Buffer() is deprecated; see new assert.AssertionError."},
     {"4:new Buffer()>2", "4:new assert.AssertionError>3"},
     {"4:Buffer>1 own"}},
    {"a heading's text comes before another heading's alias",
     {".API", "..fs", "...fs.open", "...fs.open(path)", "...Notes", "See fs.open and fs.open()."},
     {"4:fs.open>2", "4:fs.open()>3"},
     {}},
};

// A call signature is found without its arguments: the fs.open heading, 2, by fs.open() and also
// by fs.open. Two signatures of filehandle.read, 3 and 4, shorten to one name; the mention in the
// body of 5 takes 4, the nearer one before it.
TEST_F(SmartLinksTest, HeadingsAreFoundByTheirNames)
{
    CheckSmartCases(*this, kAliasCases);
}

void CheckSmartCases(SmartLinksTest& test, std::span<const SmartCase> cases)
{
    for (const SmartCase& c : cases) {
        std::vector<std::string> lines;
        for (const std::string& line : c.lines) lines.push_back(Utf8ToCodePage(c.cp, line));
        for (const std::optional<std::size_t> room : kSearchRooms) {
            test.Link(lines, LinkRule::Smart, c.cp, room);
            std::vector<std::string> links = test.Links();
            std::vector<std::string> drops = test.Drops();
            // The ids, the colon and the ">" are ASCII and have the same bytes in CP932, so each
            // string can be converted back as a whole.
            for (std::string& link : links) link = CodePageToUtf8(c.cp, link);
            for (std::string& drop : drops) drop = CodePageToUtf8(c.cp, drop);
            EXPECT_EQ(links, c.links) << c.what << RoomName(room);
            EXPECT_EQ(drops, c.drops) << c.what << RoomName(room);
        }
    }
}

// Tags cut a body into several text items. A heading found by names of several batches may be mentioned first, in
// the body, by the name of a later batch: the once-per-body rule still takes the body's mentions in the order of one
// pass, item by item. Mentions dropped by the chapter rules still cover their bytes for the later batches.
TEST_F(SmartLinksTest, TheBodysItemsAreDecidedInTheirOrderWhateverTheBatches)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> links;
        std::vector<std::string> drops;
    };
    // In the first row the body of Notes, 3, is cut at the br tag. Both fs.open() and
    // fs.open(path) name heading 2, so the one that comes first in the body links and the other is
    // repeated, whichever name is searched first. In the last row the long section name may not
    // link, yet it covers the chapter name inside it, so just the separate mention in the second
    // item links to 5.
    const Case cases[] = {
        {"a call's name before its signature",
         {".API", "..fs", "...fs.open(path)", "...Notes", "Call fs.open() <br>then fs.open(path) again."},
         {"3:fs.open()>2"},
         {"3:fs.open(path)>2 repeated"}},
        {"the signature, then its name twice, the second as a reference",
         {".API", "..fs", "...fs.open(path)", "...Notes", "Call fs.open(path), <br>then fs.open() <br>or see fs.open()."},
         {"3:fs.open(path)>2", "3:fs.open()>2"},
         {"3:fs.open()>2 repeated"}},
        {"a chapter's name, then a manual page reference to it",
         {".Manual", "..chage", "Ages.", "..passwd(1)", "Like chage <br>and chage(1), not chage."},
         {"3:chage>1", "3:chage(1)>1"},
         {"3:chage>1 repeated"}},
        {"a section name of other pages covers the chapter name inside it",
         {".マニュアル", "..ls(1)", "...オプションの一覧表", "..cp(1)", "...オプションの一覧表", "..一覧表", "..rm(1)",
          "オプションの一覧表 を見る。<br>一覧表 も。"},
         {"6:一覧表>5"},
         {"6:オプションの一覧表>4 other chapter"}},
    };
    for (const Case& c : cases) {
        for (const std::optional<std::size_t> room : kSearchRooms) {
            LoadLines(c.lines);
            // Link() cuts no tags, so the passes are run by hand here. SplitTags goes first
            // because it looks for tags in the raw text, before EscapeText changes it.
            SplitTags(outline, pool);
            EscapeText(outline, pool);
            BreakLines(outline, pool);
            MarkParagraphs(outline, pool);
            m_dropped = room ? LinkSmart(outline, SortHeadings(outline), true, true, *room)
                             : LinkSmart(outline, SortHeadings(outline), true, true);
            EXPECT_EQ(Links(), c.links) << c.what << RoomName(room);
            EXPECT_EQ(Drops(), c.drops) << c.what << RoomName(room);
        }
    }
}

TEST_F(SmartLinksTest, LinksStayInsideTheirTextItems)
{
    Link({".R", "..Cat", "..Dog", "a Dog, a Cat, a Dog", "..Eel", "Dog"}, LinkRule::Smart);
    // Items() shows a linked item in pieces: text item 3 appears twice under its own id, around a
    // view that carries the target's id, 1, and the item's parent, 2. Both mentions of Dog there
    // are of the body's own heading and stay plain text.
    const std::vector<ItemView> expected = {
        {ITEM_HEADING, 0, -1, "R"},        {ITEM_HEADING, 1, 0, "Cat"},    {ITEM_HEADING, 2, 0, "Dog"},
        {ITEM_TEXT, 3, 2, "<p>\na Dog, a "}, {kLinkView, 1, 2, "Cat"},     {ITEM_TEXT, 3, 2, ", a Dog<br>\n</p>\n"},
        {ITEM_HEADING, 4, 0, "Eel"},       {ITEM_TEXT, 5, 4, "<p>\n"},     {kLinkView, 2, 4, "Dog"},
        {ITEM_TEXT, 5, 4, "<br>\n</p>\n"},
    };
    EXPECT_EQ(Items(outline), expected);
    // The load gave out the ids 0 to 5. Linking takes no new ones, unlike SplitTags, which numbers
    // the pieces it makes.
    EXPECT_EQ(outline.m_nLastId, 5);
}

TEST_F(SmartLinksTest, TheExportsLinkRule)
{
    const std::vector<std::string> lines = {".R", "..Cat", "Cat food", "..Dog", "Cat, Cat", "..Cat food", "Dog"};
    struct Case {
        LinkRule rule;
        std::vector<std::string> links;
    };
    // The body "Cat, Cat" below Dog, 3, tells the first two rules apart: All links both mentions,
    // Smart only the first. None must leave the outline without links.
    const Case cases[] = {
        {LinkRule::All, {"1:Cat food>5", "3:Cat>1", "3:Cat>1", "5:Dog>3"}},
        {LinkRule::Smart, {"1:Cat food>5", "3:Cat>1", "5:Dog>3"}},
        {LinkRule::None, {}},
    };
    for (const Case& c : cases) {
        // Each rule needs a fresh load, as the smart rule decides once per load. No pass is run
        // here, since Export() runs them itself.
        LoadLines(lines);
        options.splitLevel = 0;
        options.useStyleSheet = false;
        options.links = c.rule;
        const ExportResult result = Export();
        EXPECT_EQ(Links(), c.links);
        EXPECT_TRUE(result.failures.empty());
    }
}

TEST_F(SmartLinksTest, ManyLinksInOneItemComeInTextOrder)
{
    // Headings taken in link order w000, w001, ... are mentioned the other way round, so the links of the one body
    // are found last first.
    std::vector<std::string> lines = {".R", "..Note"};
    std::string body;
    std::vector<std::string> expected;
    // Counts down while the headings below count up. With w000 as id 3, the first expected link is
    // "1:w299>302" and the last "1:w000>3".
    for (int i = 299; i >= 0; --i) {
        // Eight bytes hold "w299" here and "..w299" below, each with its terminating null;
        // snprintf would cut a number of five digits short.
        char name[8];
        std::snprintf(name, sizeof name, "w%03d", i);
        body += std::string(name) + " ";
        expected.push_back("1:" + std::string(name) + ">" + std::to_string(3 + i)); // ids: R 0, Note 1, its text 2
    }
    lines.push_back(body);
    for (int i = 0; i < 300; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "..w%03d", i);
        lines.emplace_back(name);
    }
    // Each name is mentioned once, has more than two characters and is set off by spaces, so no
    // drop rule applies and all 300 mentions must link.
    Link(lines, LinkRule::Smart);
    EXPECT_EQ(Links(), expected);
    int lastId = -1;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind != kLinkView) continue;
        EXPECT_GT(item->m_nId, lastId);
        lastId = item->m_nId;
    }
}

TEST_F(SmartLinksTest, ALaterExportKeepsTheLinksOfTheFirst)
{
    // The smart rule decides once per load: a later export, with the self-link option cleared or with the heading
    // texts numbered by the first one, makes no other links.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool numberItems;
        // The value of the self-link option for the second export; the first one always runs with
        // it set.
        bool noSelfLinksLater;
    };
    const Case cases[] = {
        {"self links allowed later", {".R", "..Cat", "..Dog", "Cat, Cat and Cat.", "..Cat food", "Cat food, Cat."},
         false, false},
        // Numbered, "..Same" becomes "1 Same": the root "Same" would then be the only heading of that text.
        {"numbered texts", {".Same", ".Root", "..Same", "..Other", "Same and Same."}, true, true},
        {"own heading numbered", {".Same", ".Root", "..Same", "Same here."}, true, true},
    };
    for (const Case& c : cases) {
        // Pages of the case before would otherwise be in the copy compared below. This must
        // precede LoadLines, which stores the source in the same map.
        fs.files.clear();
        LoadLines(c.lines);
        options.splitLevel = 0;
        options.numberItems = c.numberItems;
        options.noSelfLinks = true; // the case before may have cleared it
        options.useStyleSheet = false;
        options.links = LinkRule::Smart;
        options.keepDroppedMentions = true;
        Export();
        // Read before the second export, because Export() overwrites dropped.
        const bool droppedFirst = !dropped.empty();
        const std::vector<std::string> links = Links();
        const auto pages = fs.files;
        options.noSelfLinks = c.noSelfLinksLater;
        Export();
        EXPECT_EQ(Links(), links) << c.what;
        EXPECT_TRUE(dropped.empty()) << c.what;
        // The pages are compared only when the self-link option was the same for both exports;
        // once it is cleared they may differ although the links do not.
        if (c.noSelfLinksLater) {
            EXPECT_EQ(fs.files, pages) << c.what;
        }
        // Without drops in the first export, the empty list after the second would prove nothing.
        EXPECT_TRUE(droppedFirst) << c.what << ": the first export dropped mentions";
    }
}

} // namespace
