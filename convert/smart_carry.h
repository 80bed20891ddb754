#pragma once

#include "outline/dropped_mention.h"
#include "outline/outline.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

// A mention the smart rule dropped while it was found, with where it stands, so that one a link covers can be left
// out of the report.
struct FoundDrop {
    std::size_t begin;
    std::size_t end;
    CDroppedMention record;
};

// What the smart rule's passes over batches of names hand on, when there is more than one: per text item, the
// stretches covered, inside which no later pass may link, the mentions that every rule but the once-per-body one let
// through, and the dropped mentions. A heading may be found by names of several batches, so whether a mention is its
// first in the body is known only once all passes are done: then the once-per-body rule is applied to the mentions
// in the order of one pass (item by item, each item's in link order), the links reach the outline, and the dropped
// mentions are put in the order that one pass gives. Until then every pass searches the same stretches between the
// links of earlier exports.
class CSmartCarry {
public:
    struct Span {
        std::size_t begin;
        std::size_t end;
    };
    static constexpr std::uint32_t kNoPattern = std::numeric_limits<std::uint32_t>::max();
    // A mention that is linked unless its heading is linked before it in its body. Kept for every mention of the
    // outline's names but the first batch's, so it is kept small.
    struct Mention {
        CTextLink link;
        std::uint32_t pattern; // the name it was found by, kNoPattern for a page reference
        bool spared;           // written as a reference, or a page reference: linked even then
        bool repeated = false; // dropped by the once-per-body rule, once all passes are done
    };
    // Adds the record of a mention dropped as repeated, when the records are kept; body: the heading whose body
    // holds it.
    using RepeatedRecord = std::function<void(std::vector<CDroppedMention>& to, std::size_t body, const Mention&)>;

    // Sets covered in flags (one per byte of the item) where the earlier passes covered the item.
    void MarkCovered(std::size_t item, std::vector<unsigned char>& flags, unsigned char covered) const;

    // What one pass decided in item, the item-th text item, which stands in the body of heading body, in the order
    // it decided: a mention for the once-per-body rule; a dropped mention that covers its bytes; a mention dropped
    // by a rule that judges where it stands.
    void Take(std::size_t item, std::size_t body, const COutlineItem& text, const Mention& mention);
    void Cover(std::size_t item, std::size_t body, const COutlineItem& text, Span span);
    void Drop(std::size_t item, CDroppedMention record);
    // The item's mentions dropped while found, in the order found.
    void DropFound(std::size_t item, std::span<const FoundDrop> found);

    // Applies the once-per-body rule, gives every item its links and returns the dropped mentions: per item, those
    // dropped while found that nothing covers, by where they end, then the others in link order. earlierLinks: the
    // links of earlier exports as (body, heading), in outline order; headings: how many the outline has.
    std::vector<CDroppedMention> Finish(COutline& outline,
                                        const std::vector<std::pair<std::size_t, std::size_t>>& earlierLinks,
                                        std::size_t headings, const RepeatedRecord& repeated);

private:
    struct Carried {
        const COutlineItem* text = nullptr;
        std::size_t body = 0;
        std::vector<Mention> mentions; // which cover their bytes too
        std::vector<Span> covered;     // by the dropped mentions that cover their bytes
    };
    struct Dropped {
        std::size_t item;
        bool found; // dropped while found, by the first two rules
        // Found: where the mention stands. Else begin is how many of the item's mentions came before it.
        std::size_t begin;
        std::size_t end;
        CDroppedMention record;
    };

    Carried& Of(std::size_t item, std::size_t body, const COutlineItem& text);
    void ApplyOncePerBody(const std::vector<std::size_t>& items,
                          const std::vector<std::pair<std::size_t, std::size_t>>& earlierLinks, std::size_t headings);
    // The stretches the item's mentions and covering drops cover, in order.
    static std::vector<Span> CoveredSpans(const Carried& carried);

    std::unordered_map<std::size_t, Carried> m_items;
    // The entry of m_items made or found last: a pass decides an item's mentions together.
    std::size_t m_lastItem = 0;
    Carried* m_last = nullptr;
    std::vector<Dropped> m_dropped;
};
