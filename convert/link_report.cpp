#include "convert/link_report.h"

#include "outline/encoding.h"

#include <string_view>

namespace {

const char* RuleName(MentionDrop reason)
{
    switch (reason) {
    case MentionDrop::ShortHeading: return "short heading";
    case MentionDrop::CutWord: return "cut word";
    case MentionDrop::OwnHeading: return "own heading";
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
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}};
    std::string plain;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (c == '&') {
            for (const auto& [entity, ch] : kEntities) {
                if (escaped.substr(i, entity.size()) == entity) {
                    c = ch;
                    i += entity.size() - 1;
                    break;
                }
            }
        }
        plain += c;
    }
    AppendEscaped(out, CodePageToUtf8(cp, plain));
}

class CReportWriter {
public:
    explicit CReportWriter(const COutline& outline) : m_outline(outline)
    {
        m_out = "source\tsource page\ttarget\ttarget page\ttext\tdropped by\n";
    }

    void Row(const COutlineItem* source, const COutlineItem* target, std::string_view text, const char* rule)
    {
        Heading(source);
        m_out += '\t';
        Heading(target);
        m_out += '\t';
        AppendField(m_out, m_outline.m_codePage, text);
        m_out += '\t';
        m_out += rule;
        m_out += '\n';
    }

    std::string Take() { return std::move(m_out); }

private:
    void Heading(const COutlineItem* heading)
    {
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

    const COutline& m_outline;
    std::string m_out;
};

} // namespace

std::string LinkReport(const COutline& outline, const std::vector<CDroppedMention>& dropped)
{
    CReportWriter report(outline);
    const std::vector<const COutlineItem*>& headings = outline.m_headings;
    const auto headingAt = [&](std::size_t i) { return i < headings.size() ? headings[i] : nullptr; };
    std::size_t next = 0;
    // The dropped mentions are in the order of their bodies, so each body's come right after its links.
    const auto dropsOf = [&](std::size_t body) {
        for (; next < dropped.size() && dropped[next].sourceHeading == body; ++next)
            report.Row(headingAt(body), headingAt(dropped[next].targetHeading), dropped[next].text->str(),
                       RuleName(dropped[next].reason));
    };
    std::size_t passed = 0; // headings passed so far; the body in hand is the last one's
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING) {
            if (passed > 0) dropsOf(passed - 1);
            ++passed;
        } else if (item->m_nKind == ITEM_TEXT && passed > 0) {
            const std::string_view text(item->m_strText.str());
            for (const CTextLink& link : outline.LinksOf(*item))
                report.Row(headingAt(passed - 1), headings[link.heading], text.substr(link.begin, link.length), "");
        }
    }
    if (passed > 0) dropsOf(passed - 1);
    return report.Take();
}
