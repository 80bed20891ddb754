/*
 * Checks an exported outline: names and created paths first, then the heading lists, then each
 * item's page, text and links. CheckExported ties the helpers together, walking the items once to
 * collect the headings and again to test each item by its kind. Earlier checks guard later ones,
 * such as the test for an empty list before its front is read.
 */
#include "fuzz/fuzz_check.h"
#include "fuzz/invariants.h"

#include "convert/links.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace {

// An escaped text holds no raw quote or angle bracket, and every "&" begins one of the four entities Export writes.
// Text items may also hold the line and paragraph marks Export puts in.
bool IsEscaped(std::string_view text, bool marksAllowed)
{
    static constexpr std::array<std::string_view, 4> kEntities{"&amp;", "&quot;", "&lt;", "&gt;"};
    static constexpr std::array<std::string_view, 3> kMarks{"<br>", "<p>", "</p>"};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view at = text.substr(i);
        switch (text[i]) {
        case '&':
            // No skip is needed after an entity, as the rest of "&amp;" holds only plain
            // characters. A bare "&" or "&copy;" fails.
            if (std::none_of(kEntities.begin(), kEntities.end(), [at](auto e) { return at.starts_with(e); }))
                return false;
            break;
        case '<': {
            const auto mark = std::find_if(kMarks.begin(), kMarks.end(), [at](auto m) { return at.starts_with(m); });
            if (!marksAllowed || mark == kMarks.end()) return false;
            // Steps to the mark's last character, and the loop's ++i passes it: for "<br>" at 0, i
            // becomes 3 and then 4. Without the step the mark's own ">" would fail as a raw
            // bracket.
            i += mark->size() - 1;
            break;
        }
        case '>':
        case '"': return false;
        default: break;
        }
    }
    return true;
}

// With split level 0 only "content.html" after the prefix counts; any other level needs a page
// number without a leading zero.
bool IsContentPage(const COutline& outline, int splitLevel, std::string_view page)
{
    const std::string prefix = outline.FilePrefix().str();
    if (!page.starts_with(prefix)) return false;
    const std::string_view name = page.substr(prefix.size());
    if (splitLevel == 0) return name == "content.html";
    if (!name.starts_with("content") || !name.ends_with(".html")) return false;
    // 7 is the length of "content" and 12 that of "content" with ".html", so "content12.html", 14
    // long, gives "12", and "content.html" gives an empty number, which fails.
    const std::string_view number = name.substr(7, name.size() - 12);
    return !number.empty() && number.front() != '0' &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckNames(const COutline& outline)
{
    const std::string prefix = outline.FilePrefix().str();
    Require(prefix.find('/') == std::string::npos && prefix.find('\0') == std::string::npos,
            "the file prefix holds no slash and no NUL");
    Require(outline.m_strIndexFile.str() == prefix + "index.html", "the frameset page is named after the prefix");
    Require(outline.m_strTreeFile.str() == prefix + "tree.html", "the tree page is named after the prefix");
}

void CheckCreated(const COutline& outline, const std::vector<std::string>& created)
{
    const std::string& dir = outline.m_strDir.str();
    for (const std::string& path : created) {
        Require(path.starts_with(dir), "a page is created in the source directory");
        // The directory must end in its slash: without it the remainder would begin with one and
        // fail the next check.
        const std::string_view name = std::string_view(path).substr(dir.size());
        Require(!name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..",
                "a page is created directly in the source directory");
    }
}

// Folds A to Z only, whatever the locale.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Whether a link's text names its heading: the heading's text, after any number; with the smart rule also a name
// the text holds (the "X" of a gloss "X (Y)", a call "name()" of a signature "name(params)") or a manual page
// reference "name(N)" to it, ASCII case folded.
bool NamesHeading(std::string_view heading, std::string_view linked)
{
    if (heading.ends_with(linked)) return true;
    std::string_view call = linked;
    // "open()" is sought as "open" and found anywhere in "open(path)". The test for an empty call
    // keeps "()" from matching every heading here.
    if (call.ends_with("()")) call.remove_suffix(2);
    if (!call.empty() && heading.find(call) != std::string_view::npos) return true;
    const std::string lowerHeading = Lower(heading);
    const std::string lowerLinked = Lower(linked);
    // The second test cuts the link at its first "(": "Printf(3)" becomes "printf", which ends the
    // heading "PRINTF". Without a "(" find gives npos and the whole link is compared.
    return lowerHeading.ends_with(lowerLinked) || lowerHeading.ends_with(lowerLinked.substr(0, lowerLinked.find('(')));
}

} // namespace

void CheckExported(const COutline& outline, int splitLevel, bool tagsAllowed, const std::vector<std::string>& created)
{
    Require(!outline.m_items.empty(), "an export keeps the items");
    const COutlineItem& first = *outline.m_items.front();
    Require(first.m_nKind == ITEM_HEADING && first.m_nLevel == 1 && first.m_nId == 0, "the root heading stays first");
    CheckNames(outline);
    CheckCreated(outline, created);

    // Keyed by the address of each heading's own page member, so headings that share a page name
    // stay apart.
    std::map<const CPageName*, const COutlineItem*> headingByPage;
    std::vector<const COutlineItem*> headingItems;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind != ITEM_HEADING) continue;
        headingByPage[&item->m_page] = item;
        headingItems.push_back(item);
    }
    // Compares pointers, so the list must hold the very items, in item order, not equal copies.
    Require(headingItems == outline.m_headings, "the outline's headings are its heading items in order");
    const std::vector<const COutlineItem*> headings = SortHeadings(outline);
    Require(headings.size() == headingByPage.size(), "the link order holds every heading once");
    for (const COutlineItem* h : headings)
        Require(headingByPage.count(&h->m_page) == 1, "the link order holds only headings of the list");

    for (const auto& item : outline.m_items) {
        const std::string& text = item->m_strText.str();
        Require(IsContentPage(outline, splitLevel, item->m_page.str()), "every item is on a content page");
        switch (item->m_nKind) {
        case ITEM_HEADING:
            Require(!text.empty(), "a heading's text is never empty");
            Require(IsEscaped(text, false), "a heading's text is escaped");
            break;
        case ITEM_TEXT: {
            Require(IsEscaped(text, true), "a text item is escaped");
            // End of the previous link: after one at 0 of length 4, the next may begin at 4 but
            // not at 3.
            std::size_t from = 0;
            for (const CTextLink& link : outline.LinksOf(*item)) {
                Require(link.begin >= from && link.length > 0 && link.end() <= text.size(),
                        "a text item's links are in order, not empty, do not overlap and lie in its text");
                from = link.end();
                Require(link.heading < outline.m_headings.size(), "a link's target is a heading of the list");
                // The range and the heading index have both been checked before they are used
                // here.
                const std::string_view linked = std::string_view(text).substr(link.begin, link.length);
                Require(NamesHeading(outline.m_headings[link.heading]->m_strText.str(), linked),
                        "a link's text is its heading's text after any number, or a name of it");
                Require(IsEscaped(linked, false), "a link's text is escaped");
            }
            break;
        }
        case ITEM_TAG:
            Require(tagsAllowed, "tag items exist only when tags are allowed");
            Require(text.starts_with('<') && text.ends_with('>'), "a tag item is one element");
            break;
        // A kind outside the three above fails rather than passing unchecked.
        default: Require(false, "every item has a known kind");
        }
    }
}
