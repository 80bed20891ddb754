// The closing-string search against a plain search of the text, on texts made of the bytes closing strings are
// built from, with searches that fail, succeed, repeat and go back.

#include "convert/closing_tags.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quillmere {

namespace {

TEST(ClosingTagSearch, FindsWhatAPlainSearchFinds)
{
    const std::vector<std::string> pieces{"/", "b", "B", ">", " ", "</b>", "</B>", "/b/", "<", "x", "\n"};
    const std::vector<std::string> closings{"/b>", "/B>", "/b/>", "/B/>", "/x>", "/bb>", "/b/b>", ">", "-->", "/>"};
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
        std::string text;
        const std::size_t length = 1 + pick(60);
        for (std::size_t i = 0; i < length; ++i) text += pieces[pick(pieces.size())];
        const std::string_view view(text);
        CClosingTagSearch search(view);
        for (int q = 0; q < 40; ++q) {
            const std::string& closing = closings[pick(closings.size())];
            const std::size_t from = pick(text.size() + 2);
            ASSERT_EQ(search.Find(closing, from), view.find(closing, from))
                << "seed " << seed << " text \"" << text << "\" closing " << closing << " from " << from;
        }
    }
}

} // namespace

} // namespace quillmere
