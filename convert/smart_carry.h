#pragma once

#include "outline/dropped_mention.h"
#include "outline/outline.h"

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

// A mention the smart rule dropped while it was found, with where it stands, so that one a link covers can be left
// out of the report.
struct FoundDrop {
    std::size_t begin;
    std::size_t end;
    CDroppedMention record;
};

// What the smart rule's passes over batches of heading texts hand on, when there is more than one: per text item,
// the links taken and the stretches that they and the repeated mentions cover, inside which no later pass may link;
// and the dropped mentions, put in the order that one pass gives once all passes are done. The links reach the
// outline only then, so every pass searches the same stretches between the links of earlier exports.
class CSmartCarry {
public:
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    // Sets covered in flags (one per byte of the item) where the earlier passes covered the item.
    void MarkCovered(std::size_t item, std::vector<unsigned char>& flags, unsigned char covered) const;
    // The item's links and the stretches its repeated mentions cover, from one pass.
    void Keep(std::size_t item, const COutlineItem& text, std::span<const CTextLink> links,
              std::span<const Span> repeated);
    // The item's dropped mentions from one pass: those dropped while found, in the order found, then the others.
    void Drop(std::size_t item, std::span<const FoundDrop> found, std::span<const CDroppedMention> others);

    // Gives every item its links and returns the dropped mentions: per item, those dropped while found that nothing
    // covers, by where they end, then the others in link order.
    std::vector<CDroppedMention> Finish(COutline& outline);

private:
    struct Carried {
        const COutlineItem* text = nullptr;
        std::vector<CTextLink> links;
        std::vector<Span> covered; // by the links and the repeated mentions
    };
    struct Dropped {
        std::size_t item;
        bool found; // dropped while found, by the first two rules
        std::size_t begin;
        std::size_t end;
        CDroppedMention record;
    };

    std::unordered_map<std::size_t, Carried> m_items;
    std::vector<Dropped> m_dropped;
};
