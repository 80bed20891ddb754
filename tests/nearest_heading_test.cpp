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

using Members = std::vector<CNearestHeading::Member>;

bool InGroup(const Members& members, std::size_t h, std::size_t group)
{
    return std::any_of(members.begin(), members.end(),
                       [&](const CNearestHeading::Member& m) { return m.heading == h && m.group == group; });
}

// Each heading in none, one or several of the groups, in the order of the headings.
Members RandomMembers(std::mt19937& random, std::size_t n, std::size_t groups)
{
    Members members;
    for (std::size_t h = 0; h < n; ++h) {
        for (std::size_t g = 0; g < groups; ++g)
            if (random() % 3 == 0) members.push_back({h, g});
    }
    return members;
}

// The rule itself, by comparing every heading of the group with a mention in body's text.
std::size_t NearestByHand(const std::vector<std::size_t>& parentOf, const Members& members, std::size_t body,
                          std::size_t group)
{
    // Headings up to body lie before the mention: of those the later is nearer; after it, the earlier.
    const auto nearer = [&](std::size_t h, std::size_t other) {
        const std::size_t dh = CommonDepth(parentOf, body, h), dother = CommonDepth(parentOf, body, other);
        if (dh != dother) return dh > dother;
        if ((h <= body) != (other <= body)) return h <= body;
        return h <= body ? h > other : h < other;
    };
    std::size_t best = kNone;
    for (std::size_t h = 0; h < parentOf.size(); ++h) {
        if (InGroup(members, h, group) && (best == kNone || nearer(h, best))) best = h;
    }
    return best;
}

TEST(NearestHeading, AgreesWithComparingEveryHeadingOfTheGroup)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const std::size_t n = 1 + random() % 40;
        const std::size_t groups = 1 + random() % 4;
        std::vector<std::size_t> parentOf(n, kNone);
        std::vector<std::size_t> path; // depth-first order: a parent is on the path of the heading before
        for (std::size_t h = 0; h < n; ++h) {
            path.resize(path.empty() ? 0 : random() % (path.size() + 1));
            parentOf[h] = path.empty() ? kNone : path.back();
            path.push_back(h);
        }
        const Members members = RandomMembers(random, n, groups);
        CNearestHeading nearest(members, parentOf, groups);
        for (std::size_t h = 0; h < n; ++h) {
            nearest.Enter(h);
            ASSERT_EQ(nearest.Current(), h);
            for (std::size_t g = 0; g < groups; ++g)
                ASSERT_EQ(nearest.Nearest(g), NearestByHand(parentOf, members, h, g)) << "round " << round;
        }
    }
}

TEST(NearestHeading, ParentsThatAreNoOpenAncestor)
{
    // Any earlier heading as parent, as a second root heading leaves them: every answer is a heading of the group,
    // the nearest in the tree that TreeParents makes of them.
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        const std::size_t n = 1 + random() % 30;
        const std::size_t groups = 1 + random() % 3;
        std::vector<std::size_t> parentOf(n, kNone);
        for (std::size_t h = 0; h < n; ++h) parentOf[h] = h == 0 || random() % 4 == 0 ? kNone : random() % h;
        const Members members = RandomMembers(random, n, groups);
        const std::vector<std::size_t> tree = TreeParents(parentOf);
        for (std::size_t h = 0; h < n; ++h) {
            // The parent is kept exactly when it is the heading before or one of that one's ancestors.
            std::size_t up = h == 0 ? kNone : h - 1;
            while (up != kNone && up != parentOf[h]) up = tree[up];
            ASSERT_EQ(tree[h], up) << "round " << round;
        }
        CNearestHeading nearest(members, parentOf, groups);
        for (std::size_t h = 0; h < n; ++h) {
            nearest.Enter(h);
            for (std::size_t g = 0; g < groups; ++g)
                ASSERT_EQ(nearest.Nearest(g), NearestByHand(tree, members, h, g)) << "round " << round;
        }
    }
}

} // namespace
