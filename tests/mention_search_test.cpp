// The searches for heading texts: the two-way search of one long pattern, the automaton, and the batches the
// patterns are split into for the room one search may take.

#include "convert/mention_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace quillmere {

namespace {

std::vector<std::size_t> EveryOccurrence(std::string_view text, std::string_view pattern)
{
    std::vector<std::size_t> at;
    for (std::size_t i = text.find(pattern); i != std::string_view::npos; i = text.find(pattern, i + 1)) at.push_back(i);
    return at;
}

// A word of length letters drawn from letters.
std::string Word(std::mt19937& random, std::size_t length, const std::string& letters)
{
    std::string w;
    for (std::size_t i = 0; i < length; ++i) w += letters[random() % letters.size()];
    return w;
}

// Periodic patterns, patterns with a long period after a short prefix, and texts made of the same few letters, so
// that overlapping occurrences and shifts by the period are frequent.
TEST(TwoWaySearch, FindsEveryOccurrenceOverlappingOnesIncluded)
{
    std::mt19937 random(5);
    const auto word = [&](std::size_t length, const std::string& letters) { return Word(random, length, letters); };
    for (int round = 0; round < 20000; ++round) {
        const std::string letters = round % 3 == 0 ? "a" : round % 3 == 1 ? "ab" : "abc\xE3";
        std::string pattern = word(1 + random() % 6, letters);
        if (round % 4 == 0) {
            std::string repeated;
            for (std::size_t i = 0; i < 1 + random() % 4; ++i) repeated += word(1 + random() % 3, letters);
            pattern = repeated + repeated + repeated.substr(0, random() % (repeated.size() + 1));
        }
        const std::string text = word(random() % 80, letters);
        std::vector<std::size_t> found;
        CTwoWaySearch(pattern).ForEach(text, [&](std::size_t begin) { found.push_back(begin); });
        ASSERT_EQ(found, EveryOccurrence(text, pattern)) << "pattern " << pattern << " text " << text;
    }
}

TEST(MentionAutomaton, ReportsEachEndLongestFirst)
{
    const std::vector<std::string_view> patterns = {"abc", "ab", "bc", "b", "c", "\xE3\x81\x82"};
    std::vector<std::string> found;
    CMentionSearch(patterns, {0, patterns.size(), false})
        .ForEach("xabcbc\xE3\x81\x82", [&](std::size_t end, int pattern, std::size_t frontier) {
            found.push_back(std::to_string(end) + " " + std::string(patterns[pattern]) + " " + std::to_string(frontier));
        });
    const std::vector<std::string> expected = {"3 ab 1", "3 b 1",  "4 abc 1", "4 bc 1",           "4 c 1",
                                               "5 b 4",  "6 bc 4", "6 c 5",   "9 \xE3\x81\x82 6"};
    EXPECT_EQ(found, expected);
}

// Every occurrence, by where it ends, for one end longest first.
std::vector<std::pair<std::size_t, int>> EveryOccurrence(std::string_view text,
                                                         const std::vector<std::string_view>& patterns)
{
    std::vector<std::pair<std::size_t, int>> all;
    for (std::size_t p = 0; p < patterns.size(); ++p)
        for (const std::size_t begin : EveryOccurrence(text, patterns[p]))
            all.emplace_back(begin + patterns[p].size(), static_cast<int>(p));
    std::sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : patterns[a.second].size() > patterns[b.second].size();
    });
    return all;
}

// The search steps only where the text may begin a pattern and jumps over the first bytes of those that begin one;
// what it reports must be what stepping over every byte reports. Few letters, lead bytes among them, and patterns
// of one to seven bytes, so that short patterns, jumps, patterns ending on a jump's way and failures in the middle
// of one are frequent; and patterns with more prefixes of three bytes than jumps are kept for, which step over
// every byte.
TEST(MentionAutomaton, ReportsWhatSteppingOverEveryByteReports)
{
    std::mt19937 random(11);
    const auto word = [&](std::size_t length, const std::string& letters) { return Word(random, length, letters); };
    std::vector<std::string> manyThree;
    for (int a = 0; a < 42; ++a)
        for (int b = 0; b < 42; ++b)
            for (int c = 0; c < 42; ++c) manyThree.push_back({char('0' + a), char('0' + b), char('0' + c)});
    for (int round = 0; round < 3000; ++round) {
        const std::string letters = round % 3 == 0 ? "ab" : round % 3 == 1 ? "abc\xE3\x81" : "xyz\xE3\x81\x82";
        std::vector<std::string> owned;
        if (round == 0) owned = manyThree;
        const std::size_t count = 1 + random() % 12;
        while (owned.size() < (round == 0 ? manyThree.size() + 1 : count)) {
            std::string w = word(1 + random() % 7, letters);
            if (std::find(owned.begin(), owned.end(), w) == owned.end()) owned.push_back(std::move(w));
        }
        const std::vector<std::string_view> patterns(owned.begin(), owned.end());
        const std::string text = round == 0 ? word(5000, "0123abc") : word(random() % 120, letters);
        std::vector<std::pair<std::size_t, int>> found;
        std::vector<std::size_t> frontiers;
        CMentionSearch(patterns, {0, patterns.size(), false})
            .ForEach(text, [&](std::size_t end, int pattern, std::size_t frontier) {
                found.emplace_back(end, pattern);
                frontiers.push_back(frontier);
            });
        ASSERT_EQ(found, EveryOccurrence(text, patterns)) << "round " << round << " text " << text;
        // Every occurrence reported after a frontier begins at or after it.
        for (std::size_t i = 0; i < found.size(); ++i)
            for (std::size_t j = i; j < found.size(); ++j)
                ASSERT_LE(frontiers[i], found[j].first - patterns[found[j].second].size())
                    << "round " << round << " text " << text;
    }
}

TEST(MentionBatches, SplitByTheRoomTheirStatesTake)
{
    constexpr std::size_t kState = CMentionAutomaton::kBytesPerState;
    struct Case {
        std::vector<std::string_view> patterns;
        std::size_t states;
        std::vector<std::string> batches; // first-last, "!" for a pattern alone
    };
    const std::vector<Case> cases = {
        {{"abcd", "abc", "b"}, 9, {"0-3"}},         // all fit: 1 + 4 + 3 + 1 states at most
        {{"abcd", "abce", "abcf"}, 7, {"0-3"}},     // the shared prefix counts once: 1 + 4 + 1 + 1
        {{"abcd", "abce", "xyz"}, 7, {"0-2", "2-3"}},
        {{"abcdefgh", "abc", "xy"}, 7, {"0-1!", "1-3"}}, // too long for the room alone
        {{"abc", "def", "ghi"}, 4, {"0-1", "1-2", "2-3"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> batches;
        for (const CMentionBatch& b : PlanMentionBatches(c.patterns, c.states * kState))
            batches.push_back(std::to_string(b.first) + "-" + std::to_string(b.last) + (b.alone ? "!" : ""));
        EXPECT_EQ(batches, c.batches) << c.patterns.front() << " in " << c.states << " states";
    }
}

} // namespace

} // namespace quillmere
