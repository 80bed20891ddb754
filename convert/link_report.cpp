#include "convert/link_report.h"

#include "convert/link_sentence.h"
#include "convert/heading_parents.h"
#include "convert/smart_chapters.h"
#include "outline/encoding.h"
#include "outline/html_escape.h"

#include <string_view>
#include <vector>

namespace {

const char* RuleName(MentionDrop reason)
{
    switch (reason) {
    case MentionDrop::ShortHeading: return "short heading";
    case MentionDrop::CutWord: return "cut word";
    case MentionDrop::OwnHeading: return "own heading";
    case MentionDrop::OtherChapter: return "other chapter";
    case MentionDrop::NotReference: return "not a reference";
    case MentionDrop::Repeated: return "repeated";
    }
    return "";
}

// A field in UTF-8 with the bytes that would end it or its line, and the backslash, escaped as in C.
void AppendEscaped(std::string& out, std::string_view utf8)
{
    for (const char c : utf8) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
}

// The text as the reader sees it: the entities of escaping turned back into their characters, in UTF-8.
void AppendField(std::string& out, CodePage cp, std::string_view escaped)
{
    std::string plain;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (const CEntityAt entity = EntityAt(escaped, i); entity.length > 0) {
            c = entity.character;
            i += entity.length - 1;
        }
        plain += c;
    }
    AppendEscaped(out, CodePageToUtf8(cp, plain));
}

// Where each heading stands in the outline, as the report names it: the heading below the root that holds it, and
// the heading's parent when that is another, joined by " > " and ended by the heading itself; "…" stands for the
// levels between. So the place of any heading takes at most four names, however deep it lies.
class CHeadingPlaces {
public:
    explicit CHeadingPlaces(const COutline& outline)
        : m_headings(outline.m_headings), m_parent(HeadingParents(outline)), m_tree(Chapters(m_parent)),
          m_ellipsis(Utf8ToCodePage(outline.m_codePage, "…"))
    {
    }

    // The place of the heading at index, escaped and in the outline's code page.
    std::string Of(std::size_t index) const
    {
        std::string place;
        const auto add = [&](std::size_t h) {
            if (!place.empty()) place += " > ";
            place += m_headings[h]->m_strText.str();
        };
        const std::size_t depth = m_tree.depth[index];
        if (depth >= 2) add(m_tree.chapterOf[index]);
        if (depth >= 4) place += " > " + m_ellipsis;
        if (depth >= 3) add(m_parent[index]);
        add(index);
        return place;
    }

private:
    const std::vector<const COutlineItem*>& m_headings;
    std::vector<std::size_t> m_parent;
    ChapterTree m_tree;
    std::string m_ellipsis;
};

class CReportWriter {
public:
    explicit CReportWriter(const COutline& outline) : m_outline(outline), m_places(outline)
    {
        m_out = "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place\tsentence\n";
    }

    // source and target: indexes into the outline's headings, or npos for none.
    void Row(std::size_t source, std::size_t target, std::string_view text, const char* rule,
             std::string_view sentence)
    {
        Heading(source);
        m_out += '\t';
        Heading(target);
        m_out += '\t';
        AppendField(m_out, m_outline.m_codePage, text);
        m_out += '\t';
        m_out += rule;
        m_out += '\t';
        Place(source);
        m_out += '\t';
        Place(target);
        m_out += '\t';
        AppendField(m_out, m_outline.m_codePage, sentence);
        m_out += '\n';
    }

    std::string Take() { return std::move(m_out); }

private:
    const COutlineItem* At(std::size_t index) const
    {
        return index < m_outline.m_headings.size() ? m_outline.m_headings[index] : nullptr;
    }

    void Heading(std::size_t index)
    {
        const COutlineItem* heading = At(index);
        if (heading == nullptr) {
            m_out += '\t';
            return;
        }
        AppendField(m_out, m_outline.m_codePage, heading->m_strText.str());
        m_out += '\t';
        AppendEscaped(m_out, CodePageToUtf8(m_outline.m_codePage, heading->m_page.str()));
        m_out += '#';
        m_out += AnchorName(heading->m_nId).str();
    }

    void Place(std::size_t index)
    {
        if (At(index) != nullptr) AppendField(m_out, m_outline.m_codePage, m_places.Of(index));
    }

    const COutline& m_outline;
    CHeadingPlaces m_places;
    std::string m_out;
};

} // namespace

std::string LinkReport(const COutline& outline, const std::vector<CDroppedMention>& dropped)
{
    CReportWriter report(outline);
    std::size_t next = 0;
    // The dropped mentions are in the order of their bodies, so each body's come right after its links.
    const auto dropsOf = [&](std::size_t body) {
        for (; next < dropped.size() && dropped[next].sourceHeading == body; ++next)
            report.Row(body, dropped[next].targetHeading, dropped[next].text->str(), RuleName(dropped[next].reason),
                       {});
    };
    std::size_t passed = 0; // headings passed so far; the body in hand is the last one's
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING) {
            if (passed > 0) dropsOf(passed - 1);
            ++passed;
        } else if (item->m_nKind == ITEM_TEXT && passed > 0) {
            const std::string_view text(item->m_strText.str());
            CLinkSentence sentence(outline.m_codePage, text);
            for (const CTextLink& link : outline.LinksOf(*item))
                report.Row(passed - 1, link.heading, text.substr(link.begin, link.length), "",
                           sentence.Around(link.begin, link.end()));
        }
    }
    if (passed > 0) dropsOf(passed - 1);
    return report.Take();
}
