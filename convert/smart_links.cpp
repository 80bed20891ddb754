#include "convert/smart_links.h"

#include "convert/mention_rules.h"
#include "convert/mention_search.h"
#include "convert/nearest_heading.h"
#include "convert/smart_carry.h"
#include "convert/smart_rules.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::size_t kNone = CNearestHeading::kNone;
// Set in the flags per position of a text item where a link, or a repeated mention, covers the position.
constexpr unsigned char kCovered = 2;

// The distinct heading texts in link order; group g is pattern g of the search. Headings are numbered as in
// COutline::m_headings.
struct HeadingGroups {
    explicit HeadingGroups(const COutline& outline) : headings(outline.m_headings) {}

    const std::vector<const COutlineItem*>& headings; // outline order
    std::vector<std::string_view> texts;
    std::vector<bool> tooShort;
    std::vector<std::size_t> groupOf;    // per heading
    std::vector<std::size_t> parentOf;   // per heading
};

void CollectGroups(const COutline& outline, const std::vector<const COutlineItem*>& headings, HeadingGroups& groups)
{
    std::unordered_map<std::string_view, std::size_t> groupOfText;
    for (const COutlineItem* heading : headings) {
        const std::string_view text(heading->m_strText.str());
        if (text.empty() || !groupOfText.emplace(text, groups.tooShort.size()).second) continue;
        groups.texts.push_back(text);
        groups.tooShort.push_back(IsShortHeading(outline.m_codePage, text));
    }

    std::unordered_map<int, std::size_t> indexOfId;
    for (std::size_t index = 0; index < groups.headings.size(); ++index) {
        const COutlineItem* heading = groups.headings[index];
        const auto parent = indexOfId.find(heading->m_nParentId);
        groups.parentOf.push_back(parent == indexOfId.end() ? kNone : parent->second);
        // After a second root heading ids start again; a parent id names the latest heading that has it.
        indexOfId[heading->m_nId] = index;
        const auto group = groupOfText.find(heading->m_strText.str());
        groups.groupOf.push_back(group == groupOfText.end() ? kNone : group->second);
    }
}

// Makes the records of dropped mentions when they are asked for; all the mentions of one heading text share one
// copy of it.
class CDropLog {
public:
    CDropLog(const HeadingGroups& groups, bool keep)
        : m_groups(groups), m_keep(keep), m_texts(keep ? groups.tooShort.size() : 0)
    {
    }

    bool Keeps() const { return m_keep; }

    void Add(std::vector<CDroppedMention>& to, std::size_t body, std::size_t target, std::size_t group,
             MentionDrop reason)
    {
        if (!m_keep) return;
        std::shared_ptr<const CString>& text = m_texts[group];
        if (!text) text = std::make_shared<const CString>(m_groups.headings[target]->m_strText);
        to.push_back({m_groups.headings[body]->m_nId, m_groups.headings[target]->m_nId, body, target, text, reason});
    }

private:
    const HeadingGroups& m_groups;
    bool m_keep;
    std::vector<std::shared_ptr<const CString>> m_texts; // per group
};

// A mention found in a text item, with the heading nearest it.
struct Candidate {
    std::size_t begin;
    std::size_t group;
    std::size_t target;
};

// A link taken in a text item: where it begins and the heading it links to.
struct TakenLink {
    std::size_t begin;
    std::size_t target;
};

// Puts the links of one item in text order. They were taken in link order, so they come in runs that are each in
// text order; a few are sorted in place, many by their begin one byte at a time (time linear in their count).
void SortByBegin(std::vector<TakenLink>& links, std::vector<TakenLink>& scratch)
{
    const auto byBegin = [](const TakenLink& a, const TakenLink& b) { return a.begin < b.begin; };
    if (std::is_sorted(links.begin(), links.end(), byBegin)) return;
    if (links.size() < 256) {
        std::sort(links.begin(), links.end(), byBegin);
        return;
    }
    const std::size_t largest = std::max_element(links.begin(), links.end(), byBegin)->begin;
    scratch.resize(links.size());
    for (std::size_t shift = 0; shift < 64 && (largest >> shift) != 0; shift += 8) {
        std::size_t start[257] = {};
        for (const TakenLink& l : links) ++start[((l.begin >> shift) & 0xFF) + 1];
        for (std::size_t d = 1; d <= 256; ++d) start[d] += start[d - 1];
        for (const TakenLink& l : links) scratch[start[(l.begin >> shift) & 0xFF]++] = l;
        links.swap(scratch);
    }
}

// Puts the mentions of one text item, found left to right by where they end, in link order: by group, each group's
// left to right. With at least as many mentions as groups a counting sort takes time linear in the mentions.
void SortInLinkOrder(std::vector<Candidate>& candidates, std::size_t groups, std::vector<Candidate>& scratch,
                     std::vector<std::size_t>& start)
{
    if (candidates.size() < groups) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.group < b.group; });
        return;
    }
    start.assign(groups + 1, 0);
    for (const Candidate& c : candidates) ++start[c.group + 1];
    for (std::size_t g = 1; g <= groups; ++g) start[g] += start[g - 1];
    scratch.resize(candidates.size());
    for (const Candidate& c : candidates) scratch[start[c.group]++] = c;
    candidates.swap(scratch);
}

// The links an earlier export of the same load made, as (body, target), in outline order. A body's links count as
// its first mentions wherever in the body they stand, so they are all read before the walk that links.
std::vector<std::pair<std::size_t, std::size_t>> EarlierLinks(const COutline& outline)
{
    std::vector<std::pair<std::size_t, std::size_t>> links;
    if (outline.m_links.Empty()) return links;
    std::size_t headings = 0;
    for (const COutlineItem* item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING) ++headings;
        if (item->m_nKind != ITEM_TEXT || headings == 0) continue;
        for (const CTextLink& link : outline.LinksOf(*item)) links.emplace_back(headings - 1, link.heading);
    }
    return links;
}

// The mentions of the text item in hand, with the heading nearest each. Those whose heading is too short or that
// cut a word are dropped at once: they cover nothing and so need no comparing with the others.
struct ItemMentions {
    std::vector<Candidate> candidates; // in the order found
    std::vector<FoundDrop> drops;      // in text order
    bool any = false;                  // a mention stands on character boundaries outside markup
};

// Finds the mentions of one text item at a time, walking the outline's headings along with the items.
class CMentionFinder {
public:
    CMentionFinder(const COutline& outline, const HeadingGroups& groups, const CMentionSearch& search,
                   CDropLog& drops)
        : m_outline(outline), m_groups(groups), m_search(search), m_drops(drops),
          m_nearest(groups.groupOf, groups.parentOf, groups.tooShort.size()), m_targetOf(groups.tooShort.size()),
          m_targetItem(groups.tooShort.size(), kNone)
    {
    }

    // Steps past the next heading of the outline.
    void EnterHeading() { m_nearest.Enter(m_heading++); }
    // The heading whose body the items now stand in, or kNone before the first.
    std::size_t Body() const { return m_nearest.Current(); }

    // The mentions of item, the index-th text item, in the body of Body().
    void Find(const COutlineItem& item, std::size_t index, ItemMentions& mentions)
    {
        mentions.candidates.clear();
        mentions.drops.clear();
        mentions.any = false;
        // Mentions are searched in each stretch between the links an earlier export made, as a text of its own.
        ForEachGap(item.m_strText.str(), m_outline.LinksOf(item), [&](std::size_t offset, std::string_view text) {
            // Each occurrence is decided at once, so none is kept.
            bool edgesMarked = false;
            m_search.ForEach(text, [&](std::size_t end, int pattern, std::size_t) {
                if (!edgesMarked) {
                    MarkMentionEdges(m_outline.m_codePage, text, m_edges);
                    edgesMarked = true;
                }
                Found(text, offset, end - m_search.PatternLength(pattern), pattern, index, mentions);
            });
        });
    }

private:
    void Found(std::string_view text, std::size_t offset, std::size_t begin, int pattern, std::size_t index,
               ItemMentions& mentions)
    {
        const auto group = static_cast<std::size_t>(pattern);
        const std::size_t end = begin + m_search.PatternLength(pattern);
        if (!(m_edges[begin] & kMentionEdge) || !(m_edges[end] & kMentionEdge)) return;
        mentions.any = true;
        if (m_targetItem[group] != index) {
            m_targetItem[group] = index;
            m_targetOf[group] = m_nearest.Nearest(group);
        }
        const bool tooShort = m_groups.tooShort[group];
        if (!tooShort && !CutsWord(text, m_edges, begin, end)) {
            mentions.candidates.push_back({offset + begin, group, m_targetOf[group]});
            return;
        }
        m_dropped.clear();
        m_drops.Add(m_dropped, Body(), m_targetOf[group], group,
                    tooShort ? MentionDrop::ShortHeading : MentionDrop::CutWord);
        if (!m_dropped.empty()) mentions.drops.push_back({offset + begin, offset + end, std::move(m_dropped.back())});
    }

    const COutline& m_outline;
    const HeadingGroups& m_groups;
    const CMentionSearch& m_search;
    CDropLog& m_drops;
    CNearestHeading m_nearest;
    std::size_t m_heading = 0; // the headings entered
    // Per group: the heading nearest the item m_targetItem names, found once per item.
    std::vector<std::size_t> m_targetOf;
    std::vector<std::size_t> m_targetItem;
    std::vector<unsigned char> m_edges;      // per position of the stretch in hand
    std::vector<CDroppedMention> m_dropped; // what the drop log gives for one mention
};

// Decides the mentions of one text item at a time and links them. With a carry, the item's links go there, and what
// earlier passes covered in the item is covered from the start.
class CSmartLinker {
public:
    CSmartLinker(COutline& outline, const HeadingGroups& groups, bool noSelfLinks, CDropLog& drops,
                 CSmartCarry* carry)
        : m_outline(outline), m_groups(groups), m_noSelfLinks(noSelfLinks), m_drops(drops), m_carry(carry),
          m_linkedIn(groups.headings.size(), kNone)
    {
    }

    // candidates: those of item, the index-th text item, in link order, then left to right. The mentions dropped go
    // to dropped.
    void LinkItem(const COutlineItem& item, std::size_t index, std::size_t body, const Candidate* first,
                  const Candidate* last, std::vector<CDroppedMention>& dropped)
    {
        m_flags.assign(item.m_strText.str().size() + 1, 0);
        if (m_carry) m_carry->MarkCovered(index, m_flags, kCovered);
        m_taken.clear();
        m_repeated.clear();
        for (const Candidate* c = first; c != last; ++c) {
            const std::size_t end = c->begin + m_groups.texts[c->group].size();
            // Mentions taken before this one are at least as long, so one that overlaps it covers its first or its
            // last byte.
            if ((m_flags[c->begin] & kCovered) || (m_flags[end - 1] & kCovered)) continue;
            const std::optional<MentionDrop> drop = Drop(*c, body);
            if (drop) {
                m_drops.Add(dropped, body, c->target, c->group, *drop);
                if (*drop != MentionDrop::Repeated) continue;
                if (m_carry) m_repeated.push_back({c->begin, end});
            } else {
                m_linkedIn[c->target] = body;
                m_taken.push_back({c->begin, c->target});
            }
            for (std::size_t b = c->begin; b < end; ++b) m_flags[b] |= kCovered;
        }
        Add(item, index);
    }

    // Whether a link, or a repeated mention, of the item linked last overlaps [begin, end).
    bool Covered(std::size_t begin, std::size_t end) const
    {
        return (m_flags[begin] & kCovered) || (m_flags[end - 1] & kCovered);
    }

    // A link to target that body holds already.
    void Linked(std::size_t body, std::size_t target) { m_linkedIn[target] = body; }

private:
    // The rules that depend on where the mention stands: in its heading's own body, or after a link in its body.
    std::optional<MentionDrop> Drop(const Candidate& c, std::size_t body) const
    {
        if (m_noSelfLinks && c.target == body) return MentionDrop::OwnHeading;
        if (m_linkedIn[c.target] == body) return MentionDrop::Repeated;
        return std::nullopt;
    }

    void Add(const COutlineItem& item, std::size_t index)
    {
        SortByBegin(m_taken, m_scratch);
        std::vector<CTextLink> links;
        links.reserve(m_taken.size());
        for (const TakenLink& link : m_taken) {
            const COutlineItem* target = m_groups.headings[link.target];
            links.push_back({LinkOffset(link.begin), LinkOffset(target->m_strText.str().size()),
                             static_cast<std::uint32_t>(link.target)});
        }
        if (m_carry) m_carry->Keep(index, item, links, m_repeated);
        else m_outline.AddLinks(item, std::move(links));
    }

    COutline& m_outline;
    const HeadingGroups& m_groups;
    bool m_noSelfLinks;
    CDropLog& m_drops;
    CSmartCarry* m_carry;
    std::vector<CSmartCarry::Span> m_repeated; // with a carry: the stretches the item's repeated mentions cover
    std::vector<std::size_t> m_linkedIn; // per heading: the body it was linked in last
    std::vector<unsigned char> m_flags; // per position of the item in hand: kCovered
    std::vector<TakenLink> m_taken; // the links of the item in hand
    std::vector<TakenLink> m_scratch;
};

// One pass over the text items for the heading texts of one search. Without a carry the links go into the outline and
// the dropped mentions to dropped; with one, both go to the carry.
void LinkPass(COutline& outline, const HeadingGroups& groups, const CMentionSearch& search, bool noSelfLinks,
              CDropLog& drops, CSmartCarry* carry, std::vector<CDroppedMention>& dropped)
{
    const std::size_t groupCount = groups.tooShort.size();
    CSmartLinker linker(outline, groups, noSelfLinks, drops, carry);
    CMentionFinder finder(outline, groups, search, drops);
    const std::vector<std::pair<std::size_t, std::size_t>> earlierLinks = EarlierLinks(outline);
    std::size_t earlier = 0;
    // Each item's mentions are found and linked before the next item is searched, so only one item's are kept.
    ItemMentions mentions;
    std::vector<Candidate> scratch;
    std::vector<std::size_t> start;
    std::vector<CDroppedMention> dropsOfItem;
    std::size_t textItem = 0;
    for (const COutlineItem* pos : outline.m_items) {
        const COutlineItem& item = *pos;
        if (item.m_nKind == ITEM_HEADING) finder.EnterHeading();
        if (item.m_nKind != ITEM_TEXT || finder.Body() == kNone) continue;
        const std::size_t body = finder.Body();
        const std::size_t index = textItem++;
        finder.Find(item, index, mentions);
        if (!mentions.any) continue;
        for (; earlier < earlierLinks.size() && earlierLinks[earlier].first <= body; ++earlier)
            linker.Linked(earlierLinks[earlier].first, earlierLinks[earlier].second);
        const bool linking = !mentions.candidates.empty();
        dropsOfItem.clear();
        if (linking) {
            SortInLinkOrder(mentions.candidates, groupCount, scratch, start);
            linker.LinkItem(item, index, body, mentions.candidates.data(),
                            mentions.candidates.data() + mentions.candidates.size(), dropsOfItem);
        }
        if (carry) {
            carry->Drop(index, mentions.drops, dropsOfItem);
            continue;
        }
        // The item's mentions dropped while found come first, but not those that a link covers: they are no mention.
        for (const FoundDrop& d : mentions.drops)
            if (!linking || !linker.Covered(d.begin, d.end)) dropped.push_back(d.record);
        dropped.insert(dropped.end(), dropsOfItem.begin(), dropsOfItem.end());
    }
}

} // namespace

std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped)
{
    return LinkSmart(outline, headings, noSelfLinks, keepDropped, MentionSearchBytes(outline));
}

std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped, std::size_t searchBytes)
{
    HeadingGroups groups(outline);
    CollectGroups(outline, headings, groups);
    if (groups.tooShort.empty()) return {};
    CDropLog drops(groups, keepDropped);
    const std::vector<MentionBatch> batches = PlanMentionBatches(groups.texts, searchBytes);
    std::vector<CDroppedMention> dropped;
    if (batches.size() == 1) {
        LinkPass(outline, groups, CMentionSearch(groups.texts, batches.front()), noSelfLinks, drops, nullptr, dropped);
        return dropped;
    }
    // A batch's links cover stretches of the items for the later batches, which come later in link order.
    CSmartCarry carry;
    for (const MentionBatch& batch : batches)
        LinkPass(outline, groups, CMentionSearch(groups.texts, batch), noSelfLinks, drops, &carry, dropped);
    return carry.Finish(outline);
}
