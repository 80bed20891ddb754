#include "convert/link_report.h"

#include "outline/encoding.h"

#include <string_view>
#include <unordered_map>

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
        plain += c == '\t' ? ' ' : c;
    }
    out += CodePageToUtf8(cp, plain);
}

class CReportWriter {
public:
    explicit CReportWriter(const COutline& outline) : m_outline(outline)
    {
        for (const auto& item : outline.m_items) {
            if (item->m_nKind != ITEM_HEADING) continue;
            m_headingAt.emplace(&item->m_page, m_headings.size());
            m_headings.push_back(item);
        }
        m_out = "source\tsource page\ttarget\ttarget page\ttext\tdropped by\n";
    }

    const std::vector<const COutlineItem*>& Headings() const { return m_headings; }

    // The heading a link points at: the one whose page field it points into.
    const COutlineItem* TargetOf(const COutlineItem& link) const
    {
        const auto it = m_headingAt.find(link.m_pTargetPage);
        return it == m_headingAt.end() ? nullptr : m_headings[it->second];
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
        m_out += CodePageToUtf8(m_outline.m_codePage, heading->m_page.str());
        m_out += '#';
        m_out += AnchorName(heading->m_nId).str();
    }

    const COutline& m_outline;
    std::vector<const COutlineItem*> m_headings;                  // outline order
    std::unordered_map<const CPageName*, std::size_t> m_headingAt; // by the address of the heading's page field
    std::string m_out;
};

} // namespace

std::string LinkReport(const COutline& outline, const std::vector<CDroppedMention>& dropped)
{
    CReportWriter report(outline);
    const std::vector<const COutlineItem*>& headings = report.Headings();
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
        } else if (item->m_nKind == ITEM_LINK && passed > 0) {
            report.Row(headingAt(passed - 1), report.TargetOf(*item), item->m_strText.str(), "");
        }
    }
    if (passed > 0) dropsOf(passed - 1);
    return report.Take();
}
