#include "convert/smart_links.h"

#include "convert/mention_rules.h"
#include "convert/mention_scan.h"
#include "convert/mention_search.h"
#include "convert/nearest_heading.h"
#include "convert/smart_carry.h"
#include "convert/smart_heading_names.h"
#include "convert/smart_names.h"
#include "convert/smart_references.h"
#include "convert/smart_rules.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

namespace {

constexpr std::size_t kNone = CNearestHeading::kNone;
// Set in the flags per position of a text item where a link, or a mention that covers its bytes, stands.
constexpr unsigned char kCovered = 2;

// Makes the records of dropped mentions when they are asked for; all the mentions of one name share one copy of
// its text.
class CDropLog {
public:
    CDropLog(const CHeadingNames& names, bool keep)
        : m_names(names), m_keep(keep), m_texts(keep ? names.Patterns() : 0)
    {
    }

    // A mention of a pattern, or with kNone one of a page reference whose bytes are given.
    void Add(std::vector<CDroppedMention>& to, std::size_t body, std::size_t target, std::size_t pattern,
             std::string_view bytes, MentionDrop reason)
    {
        if (!m_keep) return;
        std::shared_ptr<const CString> text;
        if (pattern == kNone) {
            text = std::make_shared<const CString>(std::string(bytes));
        } else {
            std::shared_ptr<const CString>& shared = m_texts[pattern];
            if (!shared) shared = std::make_shared<const CString>(std::string(m_names.patternText[pattern]));
            text = shared;
        }
        to.push_back({m_names.headings[body]->m_nId, m_names.headings[target]->m_nId, body, target, text, reason});
    }

private:
    const CHeadingNames& m_names;
    bool m_keep;
    std::vector<std::shared_ptr<const CString>> m_texts; // per pattern
};

// A mention found in a text item, with the heading nearest it.
struct Candidate {
    std::size_t begin;
    std::size_t length;
    std::size_t order;   // its place in link order: 2 * pattern + 1, or for a page reference OrderOfReference
    std::size_t pattern; // kNone for a page reference
    std::size_t target;
};

// A link taken in a text item: where it begins, how long it is and the heading it links to.
struct TakenLink {
    std::size_t begin;
    std::size_t length;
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

// Puts the mentions of one text item in link order, each place in it left to right. The mentions of a pattern
// were found left to right, and so were the page references; with at least as many mentions as places in link
// order a counting sort takes time linear in the mentions.
void SortInLinkOrder(std::vector<Candidate>& candidates, std::size_t orders, std::vector<Candidate>& scratch,
                     std::vector<std::size_t>& start)
{
    if (candidates.size() < orders) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
        return;
    }
    start.assign(orders + 1, 0);
    for (const Candidate& c : candidates) ++start[c.order + 1];
    for (std::size_t o = 1; o <= orders; ++o) start[o] += start[o - 1];
    scratch.resize(candidates.size());
    for (const Candidate& c : candidates) scratch[start[c.order]++] = c;
    candidates.swap(scratch);
}

// The links an earlier export of the same load made, as (body, target), in outline order. A body's links count as
// its first mentions wherever in the body they stand, so they are all read before the walk that links.
std::vector<std::pair<std::size_t, std::size_t>> EarlierLinks(const COutline& outline)
{
    std::vector<std::pair<std::size_t, std::size_t>> links;
    if (outline.m_links.IsEmpty()) return links;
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
    std::vector<CFoundDrop> drops;      // in text order
    bool any = false;                  // a mention stands on character boundaries outside markup
};

// The names one pass over the text items looks for: a batch of the patterns, and the page references whose places
// in link order fall among theirs.
struct PassNames {
    const CMentionSearch& search;
    std::size_t firstOrder; // the places in link order of the pass's mentions: [firstOrder, endOrder)
    std::size_t endOrder;
};

// A mention the search found in a text item, before the walk of the headings gives it its nearest heading: of a
// pattern, to be linked or dropped as too short or cutting a word, or a page reference of a group.
// A window's hits are held until it is decided, so they are kept in 32 bits, as links are.
struct Hit {
    enum class Kind : unsigned char { Mention, ShortHeading, CutWord, Reference };
    std::uint32_t begin; // in the item
    std::uint32_t length;
    std::uint32_t order; // its place in link order, for a Mention or a Reference
    std::uint32_t name;  // the pattern, or for a Reference the group
    Kind kind;
};

// A pattern, a group or a place in link order, of which there are fewer than bytes of heading text.
std::uint32_t Number(std::size_t n)
{
    return static_cast<std::uint32_t>(n);
}

// The hits of one text item, in the order the search found them.
struct ItemHits {
    std::vector<Hit> hits;
    bool any = false; // a mention stands on character boundaries outside markup
};

// Searches text items for the names of a pass. It reads only what the search shares, so several scanners search
// items on several threads at once.
class CMentionScanner {
public:
    // Without keepDropped the mentions dropped as they are found are not kept.
    CMentionScanner(const COutline& outline, const CHeadingNames& names, bool keepDropped)
        : m_outline(outline), m_names(names), m_keepDropped(keepDropped)
    {
    }

    void Scan(const COutlineItem& item, const PassNames& pass, ItemHits& out)
    {
        out.hits.clear();
        out.any = false;
        // Mentions are searched in each stretch between the links an earlier export made, as a text of its own.
        ForEachGap(item.m_strText.str(), m_outline.LinksOf(item), [&](std::size_t offset, std::string_view text) {
            bool edgesMarked = false;
            const auto markEdges = [&] {
                if (!edgesMarked) MarkMentionEdges(m_outline.m_codePage, text, m_edges);
                edgesMarked = true;
            };
            pass.search.ForEach(text, [&](std::size_t end, int pattern, std::size_t) {
                markEdges();
                Found(text, offset, end - pass.search.PatternLength(pattern), static_cast<std::size_t>(pattern), out);
            });
            if (m_names.pageGroupOf.empty()) return;
            for (std::size_t close = text.find(')'); close != std::string_view::npos; close = text.find(')', close + 1)) {
                markEdges();
                FoundReference(text, offset, close + 1, pass, out);
            }
        });
    }

private:
    void Found(std::string_view text, std::size_t offset, std::size_t begin, std::size_t pattern, ItemHits& out)
    {
        const std::size_t length = m_names.patternText[pattern].size();
        const std::size_t end = begin + length;
        if (!(m_edges[begin] & kMentionEdge) || !(m_edges[end] & kMentionEdge)) return;
        out.any = true;
        const bool tooShort = m_names.traits[pattern].tooShort;
        if (!tooShort && !CutsWord(text, m_edges, begin, end))
            out.hits.push_back({LinkOffset(offset + begin), LinkOffset(length), Number(2 * pattern + 1),
                                Number(pattern), Hit::Kind::Mention});
        else if (m_keepDropped)
            out.hits.push_back({LinkOffset(offset + begin), LinkOffset(length), 0, Number(pattern),
                                tooShort ? Hit::Kind::ShortHeading : Hit::Kind::CutWord});
    }

    // A manual page reference "name(N)" that ends at end, if the outline has a heading it names: of those whose
    // text is "name(N)", else of those whose text is "name", ASCII case folded.
    void FoundReference(std::string_view text, std::size_t offset, std::size_t end, const PassNames& pass,
                        ItemHits& out)
    {
        const std::size_t length = PageReferenceLength(text, m_edges, end);
        if (length == 0) return;
        const std::size_t order = m_names.OrderOfReference(length);
        if (order < pass.firstOrder || order >= pass.endOrder) return;
        const std::string_view reference = text.substr(end - length, length);
        auto group = m_names.pageGroupOf.find(FoldAscii(reference));
        if (group == m_names.pageGroupOf.end())
            group = m_names.pageGroupOf.find(FoldAscii(reference.substr(0, reference.find('('))));
        if (group == m_names.pageGroupOf.end()) return;
        out.any = true;
        out.hits.push_back({LinkOffset(offset + end - length), LinkOffset(length), Number(order),
                            Number(group->second), Hit::Kind::Reference});
    }

    const COutline& m_outline;
    const CHeadingNames& m_names;
    bool m_keepDropped;
    std::vector<unsigned char> m_edges; // per position of the stretch in hand
};

// Gives the mentions of one text item at a time their nearest headings, walking the outline's headings along with
// the items.
class CMentionFinder {
public:
    CMentionFinder(const CHeadingNames& names, CDropLog& drops)
        : m_drops(drops), m_nearest(names.members, names.parentOf, names.groups),
          m_targetOf(names.groups), m_targetItem(names.groups, kNone)
    {
    }

    // Starts the walk again before the first heading, for the next pass.
    void Restart()
    {
        m_nearest.Restart();
        m_heading = 0;
        std::fill(m_targetItem.begin(), m_targetItem.end(), kNone);
    }
    // Steps past the next heading of the outline.
    void EnterHeading() { m_nearest.Enter(m_heading++); }
    // The heading whose body the items now stand in, or kNone before the first.
    std::size_t Body() const { return m_nearest.Current(); }

    // The mentions of the index-th text item, in the body of Body(), from what the search found in it.
    void Find(const ItemHits& found, std::size_t index, ItemMentions& mentions)
    {
        mentions.candidates.clear();
        mentions.drops.clear();
        mentions.any = found.any;
        for (const Hit& hit : found.hits) {
            const std::size_t target = Target(hit.name, index);
            if (hit.kind == Hit::Kind::Mention || hit.kind == Hit::Kind::Reference) {
                const std::size_t pattern = hit.kind == Hit::Kind::Mention ? hit.name : kNone;
                mentions.candidates.push_back({hit.begin, hit.length, hit.order, pattern, target});
                continue;
            }
            m_dropped.clear();
            m_drops.Add(m_dropped, Body(), target, hit.name, {},
                        hit.kind == Hit::Kind::ShortHeading ? MentionDrop::ShortHeading : MentionDrop::CutWord);
            if (!m_dropped.empty())
                mentions.drops.push_back({hit.begin, hit.begin + hit.length, std::move(m_dropped.back())});
        }
    }

private:
    std::size_t Target(std::size_t group, std::size_t index)
    {
        if (m_targetItem[group] != index) {
            m_targetItem[group] = index;
            m_targetOf[group] = m_nearest.Nearest(group);
        }
        return m_targetOf[group];
    }

    CDropLog& m_drops;
    CNearestHeading m_nearest;
    std::size_t m_heading = 0; // the headings entered
    // Per group: the heading nearest the item m_targetItem names, found once per item.
    std::vector<std::size_t> m_targetOf;
    std::vector<std::size_t> m_targetItem;
    std::vector<CDroppedMention> m_dropped; // what the drop log gives for one mention
};

// Decides the mentions of one text item at a time and links them. With a carry, what earlier passes covered in the
// item is covered from the start, and the mentions that only the once-per-body rule may drop go there with the
// item's other decisions: a heading found by names of several batches may be mentioned in an earlier item of the
// body by a name of a later batch.
class CSmartLinker {
public:
    CSmartLinker(COutline& outline, const CHeadingNames& names, bool noSelfLinks, CDropLog& drops, CSmartCarry* carry)
        : m_outline(outline), m_names(names), m_noSelfLinks(noSelfLinks), m_drops(drops), m_carry(carry),
          m_references(outline.m_codePage), m_linkedIn(carry ? 0 : names.headings.size(), kNone)
    {
    }

    // candidates: those of item, the index-th text item, in link order, then left to right. The mentions dropped go
    // to dropped, or with a carry there.
    void LinkItem(const COutlineItem& item, std::size_t index, std::size_t body, const Candidate* first,
                  const Candidate* last, std::vector<CDroppedMention>& dropped)
    {
        const std::string_view text = item.m_strText.str();
        m_flags.assign(text.size() + 1, 0);
        if (m_carry) m_carry->MarkCovered(index, m_flags, kCovered);
        m_edgesMarked = false;
        m_taken.clear();
        for (const Candidate* c = first; c != last; ++c) {
            const std::size_t end = c->begin + c->length;
            // Mentions taken before this one are at least as long, so one that overlaps it covers its first or its
            // last byte.
            if ((m_flags[c->begin] & kCovered) || (m_flags[end - 1] & kCovered)) continue;
            m_reference.reset();
            std::optional<MentionDrop> drop = Drop(*c, body, text);
            if (!drop) {
                if (m_carry) {
                    const CTextLink link{LinkOffset(c->begin), LinkOffset(c->length),
                                         static_cast<std::uint32_t>(c->target)};
                    const std::uint32_t pattern =
                        c->pattern == kNone ? CSmartCarry::kNoPattern : static_cast<std::uint32_t>(c->pattern);
                    m_carry->Take(index, body, item, {link, pattern, IsSpared(text, *c)});
                } else if (m_linkedIn[c->target] == body && !IsSpared(text, *c)) {
                    drop = MentionDrop::Repeated;
                } else {
                    m_linkedIn[c->target] = body;
                    m_taken.push_back({c->begin, c->length, c->target});
                }
            }
            if (drop) {
                Report(dropped, index, body, *c, text, *drop);
                if (*drop == MentionDrop::OwnHeading) continue;
                if (m_carry) m_carry->Cover(index, body, item, {c->begin, end});
            }
            for (std::size_t b = c->begin; b < end; ++b) m_flags[b] |= kCovered;
        }
        if (!m_carry) Add(item);
    }

    // Whether a link, or a mention that covers its bytes, of the item linked last overlaps [begin, end).
    bool IsCovered(std::size_t begin, std::size_t end) const
    {
        return (m_flags[begin] & kCovered) || (m_flags[end - 1] & kCovered);
    }

    // A link to target that body holds already.
    void RecordLink(std::size_t body, std::size_t target) { m_linkedIn[target] = body; }

    // Puts the links of the items linked since the last call into the outline. Until then the outline's links are
    // left as they are, so that the items of the next window may be searched meanwhile: an item's links are read
    // only by the search of that item, which has been done.
    void AddToOutline()
    {
        for (auto& [item, links] : m_added) m_outline.AddLinks(*item, std::move(links));
        m_added.clear();
    }

private:
    // The rules that depend on where the mention stands, but for the once-per-body rule: in its heading's own body,
    // in another chapter, in passing. Only the first leaves the mention's bytes to shorter headings: the others,
    // and the once-per-body rule, drop mentions a reader sees.
    std::optional<MentionDrop> Drop(const Candidate& c, std::size_t body, std::string_view text)
    {
        const CChapterTree& tree = m_names.tree;
        // The body's own heading, and the headings it lies under, are where the reader is already.
        if (m_noSelfLinks && tree.Holds(c.target, body)) return MentionDrop::OwnHeading;
        if (c.pattern == kNone) return std::nullopt;
        const CNameTraits& traits = m_names.traits[c.pattern];
        const bool ownChapter = tree.chapterOf[body] != kNone && tree.chapterOf[body] == tree.chapterOf[c.target];
        if (traits.sectionName && !ownChapter) return MentionDrop::OtherChapter;
        const std::size_t depth = tree.depth[c.target];
        // In a page of a manual the words and the code below the page are its own.
        const bool inPage = depth >= 2 && m_names.pageChapter[tree.chapterOf[c.target]];
        if (!traits.codeLike) {
            // Elsewhere a word of a page is the same word of the text; a section directly below the page is named
            // by it in passing; so is a heading below a chapter whose name is a short word or an English word.
            if (inPage && !ownChapter) return MentionDrop::OtherChapter;
            if (((inPage && depth == 2) || (depth >= 2 && (traits.shortWord || traits.lowerWord))) &&
                !IsReference(text, c))
                return MentionDrop::NotReference;
        } else if (traits.scoped && inPage && depth > 2 && !ownChapter) {
            return MentionDrop::OtherChapter;
        }
        return std::nullopt;
    }

    // Whether the once-per-body rule spares the mention: a page reference, or one written as a reference.
    bool IsSpared(std::string_view text, const Candidate& c) { return c.pattern == kNone || IsReference(text, c); }

    void Report(std::vector<CDroppedMention>& dropped, std::size_t index, std::size_t body, const Candidate& c,
                std::string_view text, MentionDrop reason)
    {
        std::vector<CDroppedMention>& to = m_carry ? m_record : dropped;
        m_drops.Add(to, body, c.target, c.pattern, text.substr(c.begin, c.length), reason);
        if (!m_carry || m_record.empty()) return;
        m_carry->Drop(index, std::move(m_record.back()));
        m_record.clear();
    }

    // Whether the mention is written as a reference, found once per mention.
    bool IsReference(std::string_view text, const Candidate& c)
    {
        if (!m_reference) {
            if (!m_edgesMarked) MarkMentionEdges(m_outline.m_codePage, text, m_edges);
            m_edgesMarked = true;
            m_reference = m_references.IsReference(text, m_edges, c.begin, c.begin + c.length);
        }
        return *m_reference;
    }

    void Add(const COutlineItem& item)
    {
        SortByBegin(m_taken, m_scratch);
        std::vector<CTextLink> links;
        links.reserve(m_taken.size());
        for (const TakenLink& link : m_taken)
            links.push_back({LinkOffset(link.begin), LinkOffset(link.length), static_cast<std::uint32_t>(link.target)});
        m_added.emplace_back(&item, std::move(links));
    }

    COutline& m_outline;
    const CHeadingNames& m_names;
    bool m_noSelfLinks;
    CDropLog& m_drops;
    CSmartCarry* m_carry;
    CReferenceWords m_references;
    std::vector<std::size_t> m_linkedIn; // without a carry, per heading: the body it was linked in last
    std::vector<CDroppedMention> m_record; // with a carry: what the drop log gives for one mention
    std::vector<unsigned char> m_flags; // per position of the item in hand: kCovered
    std::vector<unsigned char> m_edges; // per position of the item in hand, marked when a reference is looked for
    bool m_edgesMarked = false;
    std::optional<bool> m_reference; // of the mention in hand
    std::vector<TakenLink> m_taken; // the links of the item in hand
    std::vector<TakenLink> m_scratch;
    std::vector<std::pair<const COutlineItem*, std::vector<CTextLink>>> m_added; // not in the outline yet
};

// The text items searched at a time, in runs on the pool, before their mentions are decided in outline order.
constexpr std::size_t kWindowBytes = 1 << 20;

// Consecutive items of the outline whose text items are searched together, and what was found in each.
struct Window {
    COutlineItemList::const_iterator first;
    COutlineItemList::const_iterator last;
    std::vector<const COutlineItem*> texts;
    std::vector<ItemHits> hitsOf; // per text item
    std::vector<std::size_t> runs; // the first text item of each run of the search, and texts.size()
};

// One pass over the text items for the names of one batch. Without a carry the links go into the outline and the
// dropped mentions to dropped; with one, the decisions go to the carry.
void LinkPass(const COutline& outline, const CHeadingNames& names, std::size_t orders, const PassNames& pass,
              CMentionFinder& finder, CSmartLinker& linker, CSmartCarry* carry,
              const std::vector<std::pair<std::size_t, std::size_t>>& earlierLinks, bool keepDropped,
              std::vector<CDroppedMention>& dropped, CWorkPool& pool)
{
    std::size_t earlier = 0;
    ItemMentions mentions;
    std::vector<Candidate> scratch;
    std::vector<std::size_t> start;
    std::vector<CDroppedMention> dropsOfItem;
    std::size_t textItem = 0;
    const auto decide = [&](const COutlineItem& item, const ItemHits& hits) {
        const std::size_t body = finder.Body();
        const std::size_t index = textItem++;
        finder.Find(hits, index, mentions);
        if (!mentions.any) return;
        if (!carry) {
            for (; earlier < earlierLinks.size() && earlierLinks[earlier].first <= body; ++earlier)
                linker.RecordLink(earlierLinks[earlier].first, earlierLinks[earlier].second);
        }
        const bool linking = !mentions.candidates.empty();
        dropsOfItem.clear();
        if (linking) {
            SortInLinkOrder(mentions.candidates, orders, scratch, start);
            linker.LinkItem(item, index, body, mentions.candidates.data(),
                            mentions.candidates.data() + mentions.candidates.size(), dropsOfItem);
        }
        if (carry) {
            carry->DropFound(index, mentions.drops);
            return;
        }
        // The item's mentions dropped while found come first, but not those that a link covers: they are no mention.
        for (const CFoundDrop& d : mentions.drops)
            if (!linking || !linker.IsCovered(d.begin, d.end)) dropped.push_back(d.record);
        dropped.insert(dropped.end(), dropsOfItem.begin(), dropsOfItem.end());
    };
    // Takes the items from first on up to kWindowBytes of text, and hands the pool the search of their texts.
    const auto searchWindow = [&](Window& window, COutlineItemList::const_iterator first, CTaskGroup& search) {
        window.first = first;
        window.texts.clear();
        for (std::size_t bytes = 0; first != outline.m_items.end() && bytes < kWindowBytes; ++first) {
            if ((*first)->m_nKind != ITEM_TEXT) continue;
            window.texts.push_back(*first);
            bytes += (*first)->m_strText.str().size();
        }
        window.last = first;
        if (window.hitsOf.size() < window.texts.size()) window.hitsOf.resize(window.texts.size());
        window.runs = SplitIntoRuns(window.texts, pool.Threads());
        for (std::size_t run = 0; run + 1 < window.runs.size(); ++run) {
            search.Submit([&window, &outline, &names, &pass, keepDropped, run] {
                CMentionScanner scanner(outline, names, keepDropped);
                for (std::size_t i = window.runs[run]; i < window.runs[run + 1]; ++i)
                    scanner.Scan(*window.texts[i], pass, window.hitsOf[i]);
            });
        }
    };
    // Each window's mentions are decided on this thread while the pool searches the next window, so only two
    // windows' are kept.
    Window windows[2];
    {
        CTaskGroup search(pool);
        searchWindow(windows[0], outline.m_items.begin(), search);
        search.Wait();
    }
    for (std::size_t w = 0; windows[w].first != outline.m_items.end(); w ^= 1) {
        const Window& window = windows[w];
        CTaskGroup search(pool);
        searchWindow(windows[w ^ 1], window.last, search);
        std::size_t text = 0;
        for (auto it = window.first; it != window.last; ++it) {
            const COutlineItem& item = **it;
            if (item.m_nKind == ITEM_HEADING) finder.EnterHeading();
            if (item.m_nKind != ITEM_TEXT) continue;
            const ItemHits& hits = window.hitsOf[text++];
            if (finder.Body() != kNone) decide(item, hits);
        }
        search.Wait();
        linker.AddToOutline();
    }
}

// The places in link order of a batch's mentions: its patterns', and before each pattern the page references that
// come right before it; the last batch also takes those shorter than every pattern.
PassNames NamesOfPass(const CMentionSearch& search, const CMentionBatch& batch, std::size_t patterns)
{
    return {search, 2 * batch.first, 2 * batch.last + (batch.last == patterns ? 1 : 0)};
}

} // namespace

std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped, CWorkPool& pool)
{
    return LinkSmart(outline, headings, noSelfLinks, keepDropped, pool, MentionSearchBytes(outline));
}

std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped, CWorkPool& pool, std::size_t searchBytes)
{
    CHeadingNames names(outline);
    CollectNames(outline, headings, names);
    if (names.groups == 0) return {};
    const std::size_t patterns = names.Patterns();
    const std::size_t orders = 2 * patterns + 1;
    const std::vector<CMentionBatch> batches = PlanMentionBatches(names.patternText, searchBytes);
    // The first search is built before the walk's tables are made, which it would otherwise be held beside.
    std::optional<CMentionSearch> search(std::in_place, names.patternText, batches.front());
    std::optional<CSmartCarry> carry;
    if (batches.size() > 1) carry.emplace();
    CSmartCarry* const carried = carry ? &*carry : nullptr;
    CDropLog drops(names, keepDropped);
    CSmartLinker linker(outline, names, noSelfLinks, drops, carried);
    CMentionFinder finder(names, drops);
    // The finder keeps the groups in its own form.
    std::vector<CNearestHeading::Member>().swap(names.members);
    const std::vector<std::pair<std::size_t, std::size_t>> earlierLinks = EarlierLinks(outline);
    std::vector<CDroppedMention> dropped;
    LinkPass(outline, names, orders, NamesOfPass(*search, batches.front(), patterns), finder, linker, carried,
             earlierLinks, keepDropped, dropped, pool);
    if (!carry) return dropped;
    // A batch's mentions cover stretches of the items for the later batches, which come later in link order.
    for (std::size_t b = 1; b < batches.size(); ++b) {
        search.emplace(names.patternText, batches[b]);
        finder.Restart();
        LinkPass(outline, names, orders, NamesOfPass(*search, batches[b], patterns), finder, linker, carried,
                 earlierLinks, keepDropped, dropped, pool);
    }
    return carry->Finish(outline, earlierLinks, names.headings.size(),
                         [&](std::vector<CDroppedMention>& to, std::size_t body, const CSmartCarry::Mention& mention) {
                             drops.Add(to, body, mention.link.heading, mention.pattern, {}, MentionDrop::Repeated);
                         });
}

} // namespace quillmere
