// Deciding mentions while the pass goes on against deciding them all at the end of the text item (which the link
// search tests compare with the per-heading walk): texts and heading sets where a short mention's fate hangs on a
// longer one that overlaps it from the right, and chains of such mentions.

#include "convert/mention_resolver.h"
#include "outline/outline_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace {

struct Headings {
    std::vector<std::unique_ptr<COutlineItem>> items;
    std::vector<const COutlineItem*> inLinkOrder;
    std::vector<PatternGroup> groups;
    std::vector<std::string_view> patterns;
    std::optional<CMentionSearch> search;
};

// Distinct texts longest first, each the text of one or two headings; ids repeat so that excluded bodies matter.
void MakeHeadings(Headings& h, std::mt19937& rng, const std::string& alphabet)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::set<std::string> distinct;
    const int count = pick(1, 16);
    while (static_cast<int>(distinct.size()) < count) {
        std::string w;
        const int length = pick(1, 6);
        for (int i = 0; i < length; ++i) w += alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
        distinct.insert(w);
    }
    std::vector<std::string> texts(distinct.begin(), distinct.end());
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const std::string& text : texts) {
        const std::size_t first = h.inLinkOrder.size();
        const int copies = pick(1, 2);
        for (int c = 0; c < copies; ++c) {
            auto item = std::make_unique<COutlineItem>();
            item->m_nKind = ITEM_HEADING;
            item->m_nId = pick(0, 3);
            item->m_strText = CString(text);
            h.inLinkOrder.push_back(item.get());
            h.items.push_back(std::move(item));
        }
        PatternGroup group{first};
        for (std::size_t r = first + 1; r < h.inLinkOrder.size(); ++r)
            if (group.other == std::string_view::npos && h.inLinkOrder[r]->m_nId != h.inLinkOrder[first]->m_nId)
                group.other = r;
        h.groups.push_back(group);
    }
    for (const PatternGroup& group : h.groups) h.patterns.push_back(h.inLinkOrder[group.first]->m_strText.str());
    h.search.emplace(h.patterns, MentionBatch{0, h.patterns.size(), false});
}

TEST(MentionResolver, DecidingAsThePassGoesTakesTheSameLinks)
{
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        const std::string alphabet = seed % 3 == 0 ? "ab" : seed % 3 == 1 ? "abc" : "ab&;<>";
        Headings h;
        MakeHeadings(h, rng, alphabet);
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 200)(rng);
        for (int i = 0; i < length; ++i)
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        const bool noSelfLinks = seed % 2 == 0;
        const int parentId = static_cast<int>(seed % 4);
        std::vector<FoundLink> atTheEnd;
        CMentionResolver(h.groups, h.inLinkOrder, *h.search, CodePage::Utf8, noSelfLinks,
                         std::numeric_limits<std::size_t>::max())
            .Resolve(text, parentId, atTheEnd);
        for (const std::size_t fewest : {std::size_t{1}, std::size_t{3}, std::size_t{17}}) {
            std::vector<FoundLink> asItGoes;
            CMentionResolver(h.groups, h.inLinkOrder, *h.search, CodePage::Utf8, noSelfLinks, fewest)
                .Resolve(text, parentId, asItGoes);
            ASSERT_EQ(asItGoes, atTheEnd) << "seed " << seed << " text " << text << " fewest " << fewest;
        }
    }
}

} // namespace
