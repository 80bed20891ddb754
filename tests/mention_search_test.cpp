// The searches for heading texts: the two-way search of one long pattern, the automaton, and the batches the
// patterns are split into for the room one search may take.

#include "convert/mention_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::size_t> EveryOccurrence(std::string_view text, std::string_view pattern)
{
    std::vector<std::size_t> at;
    for (std::size_t i = text.find(pattern); i != std::string_view::npos; i = text.find(pattern, i + 1)) at.push_back(i);
    return at;
}

// Periodic patterns, patterns with a long period after a short prefix, and texts made of the same few letters, so
// that overlapping occurrences and shifts by the period are frequent.
TEST(TwoWaySearch, FindsEveryOccurrenceOverlappingOnesIncluded)
{
    std::mt19937 random(5);
    const auto word = [&](std::size_t length, const std::string& letters) {
        std::string w;
        for (std::size_t i = 0; i < length; ++i) w += letters[random() % letters.size()];
        return w;
    };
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
                                               "5 b 4",  "6 bc 4", "6 c 4",   "9 \xE3\x81\x82 6"};
    EXPECT_EQ(found, expected);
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
        for (const MentionBatch& b : PlanMentionBatches(c.patterns, c.states * kState))
            batches.push_back(std::to_string(b.first) + "-" + std::to_string(b.last) + (b.alone ? "!" : ""));
        EXPECT_EQ(batches, c.batches) << c.patterns.front() << " in " << c.states << " states";
    }
}

} // namespace
