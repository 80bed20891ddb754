/*
 * Cuts ranges out of a text item in one walk from front to back. NextCut reserves the ids of a
 * range, and CutTextItem then inserts the items and shares out the links.
 */
#include "convert/item_split.h"

namespace quillmere {

CTextCut NextCut(COutline& outline, std::size_t begin, std::size_t end)
{
    // The second id goes unreturned: CutTextItem gives it to the rest as id + 1.
    const int id = outline.NextId();
    outline.NextId();
    return {LinkOffset(begin), LinkOffset(end), id};
}

POSITION CutTextItem(COutline& outline, POSITION pos, const std::vector<CTextCut>& cuts,
                     const std::function<void(COutlineItem& piece, std::string_view bytes)>& makePiece)
{
    if (cuts.empty()) return pos;
    COutlineItem& item = **pos;
    std::string whole = std::move(item.m_strText.str());
    const std::string_view text(whole);
    item.m_strText = CString(text.substr(0, cuts.front().begin));
    // The links stay with the piece of text that holds them; no range overlaps a link.
    const std::span<const CTextLink> held = outline.LinksOf(item);
    // A copy, because the Set calls below change the storage that held views.
    const std::vector<CTextLink> links(held.begin(), held.end());
    // Carries on across the moveLinks calls, so they must run in text order.
    std::size_t link = 0;
    std::vector<CTextLink> moved;
    const auto moveLinks = [&](const COutlineItem& to, std::size_t from, std::size_t end) {
        moved.clear();
        for (; link < links.size() && links[link].begin < end; ++link) {
            moved.push_back(links[link]);
            // A link at 50 in a rest starting at 40 moves to 10.
            moved.back().begin -= static_cast<std::uint32_t>(from);
        }
        outline.m_links.Set(to, moved);
    };
    moveLinks(item, 0, cuts.front().begin);
    POSITION at = pos;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // With 20 bytes and cuts [5, 8) and [12, 15), the rests are [8, 12) and [15, 20).
        const std::size_t restEnd = i + 1 < cuts.size() ? cuts[i + 1].begin : text.size();
        at = outline.m_items.InsertAfter(at);
        COutlineItem& piece = **at;
        piece.m_nId = cuts[i].id;
        piece.m_nParentId = item.m_nParentId;
        makePiece(piece, text.substr(cuts[i].begin, cuts[i].end - cuts[i].begin));
        at = outline.m_items.InsertAfter(at);
        COutlineItem& rest = **at;
        rest.m_nKind = ITEM_TEXT;
        rest.m_nId = cuts[i].id + 1;
        rest.m_nParentId = item.m_nParentId;
        rest.m_strText = CString(text.substr(cuts[i].end, restEnd - cuts[i].end));
        moveLinks(rest, cuts[i].end, restEnd);
    }
    return at;
}

} // namespace quillmere
