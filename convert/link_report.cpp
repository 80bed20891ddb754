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
            if (item->m_nKind == ITEM_HEADING) m_headings.emplace(item->m_nId, item);
        }
        m_out = "source\tsource page\ttarget\ttarget page\ttext\tdropped by\n";
    }

    void Row(int sourceId, int targetId, std::string_view text, const char* rule)
    {
        Heading(sourceId);
        m_out += '\t';
        Heading(targetId);
        m_out += '\t';
        AppendField(m_out, m_outline.m_codePage, text);
        m_out += '\t';
        m_out += rule;
        m_out += '\n';
    }

    std::string Take() { return std::move(m_out); }

private:
    void Heading(int id)
    {
        const auto it = m_headings.find(id);
        if (it == m_headings.end()) {
            m_out += '\t';
            return;
        }
        AppendField(m_out, m_outline.m_codePage, it->second->m_strText.str());
        m_out += '\t';
        m_out += CodePageToUtf8(m_outline.m_codePage, it->second->m_page.str());
        m_out += '#';
        m_out += AnchorName(id).str();
    }

    const COutline& m_outline;
    std::unordered_map<int, const COutlineItem*> m_headings;
    std::string m_out;
};

} // namespace

std::string LinkReport(const COutline& outline, const std::vector<CDroppedMention>& dropped)
{
    CReportWriter report(outline);
    std::size_t next = 0;
    // The dropped mentions are in the order of their bodies, so each body's come right after its links.
    const auto dropsOf = [&](int body) {
        for (; next < dropped.size() && dropped[next].sourceId == body; ++next)
            report.Row(body, dropped[next].targetId, dropped[next].text->str(), RuleName(dropped[next].reason));
    };
    int body = -1;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING) {
            dropsOf(body);
            body = item->m_nId;
        } else if (item->m_nKind == ITEM_LINK) {
            report.Row(item->m_nParentId, item->m_nTargetId, item->m_strText.str(), "");
        }
    }
    dropsOf(body);
    return report.Take();
}
