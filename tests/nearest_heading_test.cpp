#include "convert/nearest_heading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

constexpr std::size_t kNone = CNearestHeading::kNone;

std::size_t Depth(const std::vector<std::size_t>& parentOf, std::size_t h)
{
    std::size_t depth = 0;
    for (; h != kNone; h = parentOf[h]) ++depth;
    return depth;
}

// The depth of the closest common ancestor, 0 when the two have none.
std::size_t CommonDepth(const std::vector<std::size_t>& parentOf, std::size_t a, std::size_t b)
{
    std::size_t da = Depth(parentOf, a), db = Depth(parentOf, b);
    for (; da > db; --da) a = parentOf[a];
    for (; db > da; --db) b = parentOf[b];
    for (; a != b; --da) {
        a = parentOf[a];
        b = parentOf[b];
    }
    return da;
}

// The rule itself, by comparing every heading of the group with a mention in body's text.
std::size_t NearestByHand(const std::vector<std::size_t>& parentOf, const std::vector<std::size_t>& groupOf,
                          std::size_t body, std::size_t group)
{
    // Headings up to body lie before the mention: of those the later is nearer; after it, the earlier.
    const auto nearer = [&](std::size_t h, std::size_t other) {
        const std::size_t dh = CommonDepth(parentOf, body, h), dother = CommonDepth(parentOf, body, other);
        if (dh != dother) return dh > dother;
        if ((h <= body) != (other <= body)) return h <= body;
        return h <= body ? h > other : h < other;
    };
    std::size_t best = kNone;
    for (std::size_t h = 0; h < groupOf.size(); ++h) {
        if (groupOf[h] == group && (best == kNone || nearer(h, best))) best = h;
    }
    return best;
}

TEST(NearestHeading, AgreesWithComparingEveryHeadingOfTheGroup)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const std::size_t n = 1 + random() % 40;
        const std::size_t groups = 1 + random() % 4;
        std::vector<std::size_t> parentOf(n, kNone), groupOf(n);
        std::vector<std::size_t> path; // depth-first order: a parent is on the path of the heading before
        for (std::size_t h = 0; h < n; ++h) {
            path.resize(path.empty() ? 0 : random() % (path.size() + 1));
            parentOf[h] = path.empty() ? kNone : path.back();
            path.push_back(h);
            groupOf[h] = random() % groups;
        }
        CNearestHeading nearest(groupOf, parentOf, groups);
        for (std::size_t h = 0; h < n; ++h) {
            nearest.Enter(h);
            ASSERT_EQ(nearest.Current(), h);
            for (std::size_t g = 0; g < groups; ++g)
                ASSERT_EQ(nearest.Nearest(g), NearestByHand(parentOf, groupOf, h, g)) << "round " << round;
        }
    }
}

TEST(NearestHeading, ParentsThatAreNoOpenAncestor)
{
    // Any earlier heading as parent, as a second root heading leaves them: every answer is a heading of the group.
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        const std::size_t n = 1 + random() % 30;
        const std::size_t groups = 1 + random() % 3;
        std::vector<std::size_t> parentOf(n, kNone), groupOf(n);
        for (std::size_t h = 0; h < n; ++h) {
            parentOf[h] = h == 0 || random() % 4 == 0 ? kNone : random() % h;
            groupOf[h] = random() % groups;
        }
        CNearestHeading nearest(groupOf, parentOf, groups);
        for (std::size_t h = 0; h < n; ++h) {
            nearest.Enter(h);
            for (std::size_t g = 0; g < groups; ++g) {
                const std::size_t chosen = nearest.Nearest(g);
                if (chosen != kNone) {
                    ASSERT_EQ(groupOf[chosen], g) << "round " << round;
                }
                ASSERT_EQ(chosen == kNone, std::find(groupOf.begin(), groupOf.end(), g) == groupOf.end());
            }
        }
    }
}

} // namespace
