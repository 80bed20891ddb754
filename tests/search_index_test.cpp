// The full-text search index of the modern layout: how text is folded and cut into tokens, what a section's text
// is, the postings and the files the index is cut into, and the coded texts.

#include "html/even_runs.h"
#include "html/modern_site.h"
#include "html/script_numbers.h"
#include "html/search_docs.h"
#include "html/search_index.h"
#include "html/search_tokens.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quillmere {

namespace {

std::u32string DecodeUtf8(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) out += NextCodePoint(utf8, i);
    return out;
}

CCodedTexts CodeTexts(const std::vector<std::u32string>& texts)
{
    std::vector<std::string> utf8(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        for (const char32_t c : texts[k]) AppendUtf8(utf8[k], c);
    return CTextCoder().Code(std::vector<std::string_view>(utf8.begin(), utf8.end()));
}

std::vector<std::uint32_t> Tokens(const std::string& utf8)
{
    std::vector<std::uint32_t> out;
    CSearchTokenizer tokenizer;
    tokenizer.ForEach(utf8, [&](std::uint32_t hash) { out.push_back(hash); });
    return out;
}

struct Token {
    SearchToken kind;
    std::string text;
};

std::vector<std::uint32_t> Hashes(const std::vector<Token>& tokens)
{
    std::vector<std::uint32_t> out;
    for (const Token& t : tokens) out.push_back(SearchTokenHash(t.kind, DecodeUtf8(t.text)));
    return out;
}

TEST(SearchTokensTest, FoldsAndCutsAsTheReaderDoes)
{
    using enum SearchToken;
    struct Case {
        std::string text;
        std::vector<Token> tokens;
    };
    const std::vector<Case> cases = {
        // Words of letters, lowered, full-width letters and digits made ASCII, each with its prefixes of three
        // and six letters; punctuation separates.
        {"Split-Level UTF８ ÉTÉ",
         {{Word, "split"}, {Prefix3, "spl"}, {Word, "level"}, {Prefix3, "lev"}, {Word, "utf8"}, {Prefix3, "utf"},
          {Word, "été"}, {Prefix3, "été"}}},
        {"Options", {{Word, "options"}, {Prefix3, "opt"}, {Prefix6, "option"}}},
        // Every ideograph, each after the first with the two that end with it; kana folded to katakana, half width
        // to full width with its voiced mark joined.
        {"ｵﾌﾟｼｮﾝ",
         {{Ideograph, "オ"}, {Ideograph, "プ"}, {Pair, "オプ"}, {Ideograph, "シ"}, {Pair, "プシ"}, {Ideograph, "ョ"},
          {Pair, "ショ"}, {Ideograph, "ン"}, {Pair, "ョン"}}},
        {"がぎ", {{Ideograph, "ガ"}, {Ideograph, "ギ"}, {Pair, "ガギ"}}},
        // The iteration mark of hiragana, just before katakana, folds to that of katakana; katakana and hangul
        // stay as they are.
        {"ゝカナ한국",
         {{Ideograph, "ヽ"}, {Ideograph, "カ"}, {Pair, "ヽカ"}, {Ideograph, "ナ"}, {Pair, "カナ"}, {Ideograph, "한"},
          {Pair, "ナ한"}, {Ideograph, "국"}, {Pair, "한국"}}},
        // Ideographs and letters apart, the ideographic space and the middle dot between tokens.
        {"第3章　名・前", {{Ideograph, "第"}, {Word, "3"}, {Ideograph, "章"}, {Ideograph, "名"}, {Ideograph, "前"}}},
        // A word is cut to its first 32 letters.
        {std::string(40, 'a') + " b",
         {{Word, std::string(32, 'a')}, {Prefix3, "aaa"}, {Prefix6, "aaaaaa"}, {Word, "b"}}},
        {"", {}},
        {" ,.!? ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), Hashes(c.tokens)) << c.text;
    // The kind is part of the hash: a word and its prefix of the same letters are apart.
    EXPECT_NE(SearchTokenHash(Word, U"opt"), SearchTokenHash(Prefix3, U"opt"));
}

TEST(SearchTokensTest, DecodesMalformedUtf8AsReplacementCharacters)
{
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xE0\x80\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD})); // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD})); // surrogate
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), std::u32string{0x1F600});
}

TEST(EvenRunsTest, CutsIntoRunsOfAboutEqualWeight)
{
    struct Case {
        std::vector<std::size_t> weights;
        std::size_t parts;
        std::vector<std::size_t> firsts;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1, 1}, 2, {0, 2, 4}},
        {{1, 1, 1, 1}, 1, {0, 4}},
        {{10, 1, 1, 1, 1}, 2, {0, 1, 5}},
        // Every run gets one weight when there are that many, however heavy the first.
        {{100, 1, 1}, 3, {0, 1, 2, 3}},
        {{1, 1, 100}, 3, {0, 1, 2, 3}},
        {{}, 1, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(EvenRuns(c.weights, c.parts), c.firsts) << c.weights.size();
}

// The numbers of a string of script numbers.
std::vector<std::uint64_t> Numbers(std::string_view text)
{
    std::vector<std::uint64_t> out;
    std::uint64_t value = 0;
    for (const char c : text) {
        const std::size_t d = kNumberDigits.find(c);
        EXPECT_NE(d, std::string_view::npos) << c;
        if (d >= kNumberBase) {
            value = value * kNumberBase + (d - kNumberBase);
        } else {
            out.push_back(value * kNumberBase + d);
            value = 0;
        }
    }
    return out;
}

TEST(ScriptNumbersTest, FollowOneAnotherWithoutASeparator)
{
    std::string text;
    const std::vector<std::uint64_t> values = {0, 1, 43, 44, 1935, 1936, 85183, 85184, 1ULL << 40};
    for (const std::uint64_t v : values) AppendScriptNumber(text, v);
    EXPECT_EQ(Numbers(text), values);
    EXPECT_EQ(text.find_first_of("\"&'<>\\~"), std::string::npos);
    std::string small;
    AppendScriptNumber(small, 43);
    EXPECT_EQ(small.size(), 1U);
}

// The texts of a coded file read back as the reader reads them.
std::vector<std::u32string> Decoded(const CCodedTexts& coded)
{
    std::vector<std::u32string> out;
    const std::size_t digits = kNumberDigits.size();
    for (const std::string& text : coded.texts) {
        std::u32string plain;
        const std::u32string characters = DecodeUtf8(text);
        bool numbered = false;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t c = characters[i];
            if (c == U'~') {
                numbered = !numbered;
            } else if (!numbered) {
                plain += c;
            } else {
                const std::size_t d = kNumberDigits.find(static_cast<char>(c));
                plain += d < coded.singles
                             ? coded.alphabet[d]
                             : coded.alphabet[coded.singles + (d - coded.singles) * digits +
                                              kNumberDigits.find(static_cast<char>(characters[++i]))];
            }
        }
        out.push_back(plain);
    }
    return out;
}

TEST(SearchTextCodecTest, CodedTextsReadBackAsTheyWere)
{
    // Japanese with spaces and digits in it, "~" itself, ASCII text, and more distinct characters than two digits
    // can number, which stay plain.
    std::u32string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 8000; ++c) many += c;
    const std::vector<std::u32string> texts = {U"オプション -l は 3 回まで", U"~ a~b ~~", U"plain ASCII & <text>", many, U""};
    const CCodedTexts coded = CodeTexts(texts);
    EXPECT_EQ(Decoded(coded), texts);
    EXPECT_EQ(coded.alphabet.front(), U'~') << "the switch is always numbered";
    EXPECT_EQ(coded.texts[2], "plain ASCII & <text>");
    // Kana cost a byte, most kanji two.
    const CCodedTexts japanese = CodeTexts({U"オプションのオプション"});
    EXPECT_EQ(japanese.texts[0].size(), 1 + 11U);
}

class SearchIndexTest : public ::testing::Test, public OutlineFixture {
protected:
    CSearchIndex Build(CSearchFileCounts files = {1, 1, 1024})
    {
        options.layout = Layout::Modern;
        EXPECT_TRUE(Export().completed);
        return BuildSearchIndex(outline, files, pool);
    }

    // The coded texts of each file of the index.
    std::vector<CCodedTexts> Texts(const CSearchIndex& index) const
    {
        std::vector<CCodedTexts> out;
        CTextCoder coder;
        for (std::size_t f = 0; f + 1 < index.textFirsts.size(); ++f)
            out.push_back(SearchTexts(outline, HeadingPositions(outline), index.textFirsts[f], index.textFirsts[f + 1], coder));
        return out;
    }

    // The postings of every bucket: (section, in heading, body count).
    using Posting = std::tuple<int, bool, int>;
    static std::vector<std::vector<Posting>> Buckets(const CSearchIndex& index)
    {
        std::vector<std::vector<Posting>> out;
        for (std::size_t f = 0; f + 1 < index.termFirsts.size(); ++f) {
            const CSearchTerms terms = SearchTermsOf(index, f);
            EXPECT_EQ(terms.firstBucket, out.size()) << "the files take the buckets in turn";
            const std::vector<std::uint64_t> counts = Numbers(terms.sections);
            const std::vector<std::uint64_t> postings = Numbers(terms.postings);
            std::size_t p = 0;
            for (const std::uint64_t count : counts) {
                auto& list = out.emplace_back();
                long long section = -1;
                for (std::uint64_t n = 0; n < count; ++n, ++p) {
                    section += static_cast<long long>(postings.at(p) / 8) + 1;
                    list.emplace_back(static_cast<int>(section), (postings[p] & 4) != 0, static_cast<int>(postings[p] & 3));
                }
            }
            EXPECT_EQ(p, postings.size());
        }
        EXPECT_EQ(out.size(), index.buckets);
        return out;
    }

    static std::vector<Posting> Of(const CSearchIndex& index, SearchToken kind, const std::string& token)
    {
        return Buckets(index).at(SearchTokenHash(kind, DecodeUtf8(token)) & (index.buckets - 1));
    }
};

TEST_F(SearchIndexTest, SectionsOfEachTokenWithHeadingAndCount)
{
    LoadLines({".Guide", "See usage, USAGE and Usage; usage.", "..Usage", "Nothing here.", "..Other", "One usage."});
    options.allowTags = false;
    options.useStyleSheet = false;
    const CSearchIndex index = Build();
    EXPECT_EQ(Of(index, SearchToken::Word, "usage"), (std::vector<Posting>{{0, false, 3}, {1, true, 0}, {2, false, 1}}));
    EXPECT_EQ(Of(index, SearchToken::Prefix3, "usa"), Of(index, SearchToken::Word, "usage"));
    EXPECT_EQ(Of(index, SearchToken::Word, "guide"), (std::vector<Posting>{{0, true, 0}}));
    EXPECT_EQ(Of(index, SearchToken::Word, "nothing"), (std::vector<Posting>{{1, false, 1}}));
}

// However many different words and characters an outline holds, the index has no more buckets than its text has
// bytes to fill them; sections whose tokens share a bucket are all in its postings, once each.
TEST_F(SearchIndexTest, BucketsAreBoundedAndSharedTokensFindTheirSections)
{
    std::vector<std::string> lines = {".Root"};
    for (int i = 0; i < 400; ++i) lines.insert(lines.end(), {"..s" + std::to_string(i), "w" + std::to_string(i) + " x"});
    LoadLines(lines);
    options.allowTags = false;
    options.useStyleSheet = false;
    const CSearchFileCounts counts = SearchFileCounts(outline);
    EXPECT_EQ(counts.buckets, 1024U);
    const CSearchIndex index = Build({1, 1, 64});
    const auto buckets = Buckets(index);
    std::size_t postings = 0;
    for (const auto& list : buckets) {
        for (std::size_t k = 1; k < list.size(); ++k) EXPECT_LT(std::get<0>(list[k - 1]), std::get<0>(list[k]));
        postings += list.size();
    }
    for (int i = 0; i < 400; ++i) {
        const auto list = Of(index, SearchToken::Word, "w" + std::to_string(i));
        EXPECT_NE(std::find_if(list.begin(), list.end(), [&](const Posting& p) { return std::get<0>(p) == i + 1; }),
                  list.end());
    }
    EXPECT_GE(Of(index, SearchToken::Word, "x").size(), 400U);
    // A section has at most five tokens here (two words, a prefix of each, the heading's word).
    EXPECT_LE(postings, 5U * 401) << "a section is in a bucket once";
}

// An outline of many tasks' text, with words shared by sections far apart, new in each and in headings, cut into
// several files of terms: every bucket holds what its sections' tokens say, gathered section by section here.
TEST_F(SearchIndexTest, PostingsOfManyTasksAndFilesAreThoseOfEachSection)
{
    std::vector<std::string> lines = {".Root"};
    for (int i = 0; i < 300; ++i) {
        lines.push_back("..Part " + std::to_string(i % 7) + (i % 11 == 0 ? " common" : ""));
        std::string body;
        for (int w = 0; w < 120; ++w) body += "w" + std::to_string((i * 31 + w * w) % 997) + (w % 5 == 0 ? " 段落 " : " ");
        if (i % 3 == 0) body += "common common common common";
        lines.push_back(body);
    }
    LoadLines(lines);
    options.allowTags = false;
    options.useStyleSheet = false;
    const CSearchIndex index = Build({5, 1, 4096});
    std::vector<std::vector<Posting>> expected(index.buckets);
    CSearchDocs docs;
    docs.Read(outline, HeadingPositions(outline), 0, index.sections);
    CSearchTokenizer tokenizer;
    for (std::size_t section = 0; section < index.sections; ++section) {
        std::map<std::uint32_t, std::pair<bool, int>> found;
        tokenizer.ForEach(docs.Text(2 * section), [&](std::uint32_t hash) { found[hash & (index.buckets - 1)].first = true; });
        tokenizer.ForEach(docs.Text(2 * section + 1), [&](std::uint32_t hash) {
            int& count = found[hash & (index.buckets - 1)].second;
            count = std::min(count + 1, 3);
        });
        for (const auto& [bucket, flags] : found)
            expected[bucket].emplace_back(static_cast<int>(section), flags.first, flags.second);
    }
    ASSERT_GT(docs.Text(3).size() * index.sections, 4U * 32 * 1024) << "several tasks";
    EXPECT_EQ(Buckets(index), expected);
    EXPECT_EQ(index.termFirsts, (std::vector<std::uint32_t>{0, 819, 1638, 2457, 3276, 4096}));
}

TEST_F(SearchIndexTest, SectionTextLeavesMarkupOutAndEntitiesIn)
{
    LoadLines({".Tags", "A <b>bold</b> word,<br>next line  &amp; \"q\" <angles>.", "second\tline", "..Empty"});
    options.splitLevel = 0;
    options.useStyleSheet = false;
    options.layout = Layout::Modern;
    ASSERT_TRUE(Export().completed);
    CSearchDocs docs;
    docs.Read(outline, HeadingPositions(outline), 0, 2);
    ASSERT_EQ(docs.Texts(), 4U);
    EXPECT_EQ(docs.Text(0), "Tags");
    EXPECT_EQ(docs.Text(1), "A bold word, next line &amp; \"q\" <angles>. second line");
    EXPECT_EQ(docs.Text(2), "Empty");
    EXPECT_EQ(docs.Text(3), "");
}

TEST_F(SearchIndexTest, ShiftJisTextIsIndexedAsItsCharacters)
{
    // "文書" and "本文です" in CP932.
    fs.files[kSource] = ".\x95\xB6\x8F\x91\n\x96\x7B\x95\xB6\x82\xC5\x82\xB7\n";
    ASSERT_TRUE(Load(EncodingMode::Cp932).IsLoaded());
    options.splitLevel = 0;
    options.allowTags = false;
    options.useStyleSheet = false;
    const CSearchIndex index = Build();
    EXPECT_EQ(Of(index, SearchToken::Pair, "文書"), (std::vector<Posting>{{0, true, 0}}));
    EXPECT_EQ(Of(index, SearchToken::Pair, "デス"), (std::vector<Posting>{{0, false, 1}})) << "kana folded to katakana";
    EXPECT_EQ(Decoded(Texts(index).at(0)), (std::vector<std::u32string>{U"文書", U"本文です"}));
}

TEST_F(SearchIndexTest, FilesCutTheBucketsInOrderAndTheSectionsInTurn)
{
    std::vector<std::string> lines = {".Root"};
    for (int i = 0; i < 40; ++i) {
        lines.push_back("..Part" + std::to_string(i));
        lines.push_back("word" + std::to_string(i) + " shared text");
    }
    LoadLines(lines);
    options.allowTags = false;
    options.useStyleSheet = false;
    const CSearchIndex index = Build({4, 5, 1024});
    ASSERT_EQ(index.termFirsts.size(), 5U);
    ASSERT_EQ(index.textFirsts.size(), 6U);
    Buckets(index);
    EXPECT_EQ(Of(index, SearchToken::Word, "shared").size(), 40U);
    // The files of texts take the sections in turn, each file some.
    const std::vector<CCodedTexts> texts = Texts(index);
    std::size_t sections = 0;
    for (std::size_t f = 0; f < texts.size(); ++f) {
        EXPECT_EQ(index.textFirsts[f], sections);
        EXPECT_GT(texts[f].texts.size(), 0U);
        sections += texts[f].texts.size() / 2;
    }
    EXPECT_EQ(sections, 41U);
    EXPECT_EQ(index.textFirsts.back(), 41U);
}

TEST_F(SearchIndexTest, ExportWritesEveryFileItCounts)
{
    std::vector<std::string> lines = {".Root"};
    for (int i = 0; i < 300; ++i) lines.insert(lines.end(), {"..Part " + std::to_string(i), std::string(2000, 'x')});
    LoadLines(lines);
    options.allowTags = false;
    options.useStyleSheet = false;
    options.layout = Layout::Modern;
    std::size_t total = 0;
    options.progress = [&](std::size_t, std::size_t all) { total = all; };
    const ExportResult result = Export();
    ASSERT_TRUE(result.completed);
    const CSearchFileCounts counts = SearchFileCounts(outline);
    EXPECT_GT(counts.terms, 1U);
    EXPECT_GT(counts.texts, 1U);
    EXPECT_EQ(total, result.pagesWritten.size());
    EXPECT_EQ(result.pagesWritten.size(), ModernSiteFileCount(outline, 301));
    EXPECT_NE(fs.files.find("/docs/Rootsearch" + std::to_string(counts.terms) + ".js"), fs.files.end());
    EXPECT_NE(fs.files.find("/docs/Rootsearchtext" + std::to_string(counts.texts) + ".js"), fs.files.end());
}

// The index's files are made on the pool, ahead of the sink's workers that write them or by those workers: they come
// out the same on a pool of any size, one thread too, and a file that cannot be written ends the export there.
TEST(SearchIndexFilesTest, SameFilesOnEveryPoolAndAWriteErrorEndsThem)
{
    std::vector<std::string> lines = {".Root"};
    for (int i = 0; i < 300; ++i)
        lines.insert(lines.end(), {"..Part " + std::to_string(i), "word" + std::to_string(i) + " " + std::string(2000, 'x')});
    std::map<std::string, std::string> first;
    for (const std::size_t threads : {1U, 2U, 4U}) {
        for (const bool failing : {false, true}) {
            OutlineFixture site(threads);
            site.LoadLines(lines);
            site.options.layout = Layout::Modern;
            const std::string failed = "/docs/Rootsearchtext3.js";
            if (failing) site.fs.failingWrites[failed] = "disk full";
            const ExportResult result = site.Export();
            std::map<std::string, std::string> search;
            for (const auto& [path, bytes] : site.fs.files)
                if (path.starts_with("/docs/Rootsearch")) search[path] = bytes;
            if (failing) {
                EXPECT_FALSE(result.completed) << threads;
                ASSERT_EQ(result.failures.size(), 1U) << threads;
                EXPECT_EQ(result.failures[0].path, failed);
                EXPECT_EQ(search.count(failed), 0U);
                EXPECT_EQ(search.count("/docs/Rootsearchtext4.js"), 0U) << "nothing after the failure";
                EXPECT_EQ(search.count("/docs/Rootsearchtext2.js"), 1U) << threads;
                continue;
            }
            ASSERT_TRUE(result.completed) << threads;
            EXPECT_GT(search.size(), 6U);
            if (first.empty()) first = search;
            EXPECT_EQ(search, first) << threads << " threads";
        }
    }
}

} // namespace

} // namespace quillmere
