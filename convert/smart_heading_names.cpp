#include "convert/smart_heading_names.h"

#include "convert/heading_parents.h"
#include "convert/smart_names.h"
#include "convert/smart_rules.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t kNone = CNearestHeading::kNone;

// The aliases of one heading that are names of their own, by their text.
struct HeadingAliasTexts {
    std::string_view gloss;
    std::string_view call;      // "name()"
    std::string_view qualified; // "name"
    bool qualifiedCall = false; // the call's name is qualified, even where "name" is some heading's text
};

// Every name of the headings, numbered as met: the heading texts first, in link order, then the aliases. Only
// needed while the names are collected.
class CNameTable {
public:
    CNameTable(CodePage cp, const std::vector<const COutlineItem*>& headings,
               const std::vector<const COutlineItem*>& linkOrder, std::deque<std::string>& callNames)
        : m_aliases(headings.size())
    {
        for (const COutlineItem* heading : linkOrder)
            if (!heading->m_strText.IsEmpty()) Id(heading->m_strText.str());
        m_texts = m_text.size();
        for (std::size_t h = 0; h < headings.size(); ++h) {
            const HeadingAliases found = AliasesOf(cp, headings[h]->m_strText.str());
            HeadingAliasTexts& own = m_aliases[h];
            own.gloss = found.gloss;
            if (!found.call.empty()) {
                std::string call = std::string(found.call) + "()";
                const auto known = m_idOf.find(call);
                own.call = known != m_idOf.end() ? known->first : callNames.emplace_back(std::move(call));
                if (found.qualified) own.qualified = found.call;
                own.qualifiedCall = found.qualified;
            }
            // An alias that is some heading's text is that heading's name alone.
            for (std::string_view* alias : {&own.gloss, &own.call, &own.qualified}) {
                const auto known = m_idOf.find(*alias);
                if (alias->empty() || (known != m_idOf.end() && known->second < m_texts)) *alias = {};
                else m_aliasMembers.push_back({h, Id(*alias)});
            }
        }
    }

    std::size_t Size() const { return m_text.size(); }
    std::size_t Texts() const { return m_texts; }
    std::string_view Text(std::size_t id) const { return m_text[id]; }
    std::size_t IdOf(std::string_view text) const { return m_idOf.at(text); }
    const HeadingAliasTexts& Aliases(std::size_t heading) const { return m_aliases[heading]; }
    const std::vector<CNearestHeading::Member>& AliasMembers() const { return m_aliasMembers; }

private:
    std::size_t Id(std::string_view text)
    {
        const auto [it, added] = m_idOf.emplace(text, m_text.size());
        if (added) m_text.push_back(text);
        return it->second;
    }

    std::unordered_map<std::string_view, std::size_t> m_idOf;
    std::vector<std::string_view> m_text;
    std::size_t m_texts = 0;
    std::vector<HeadingAliasTexts> m_aliases; // per heading
    std::vector<CNearestHeading::Member> m_aliasMembers;
};

// The names in link order, numbered as patterns: the heading texts as linkOrder has them, the aliases that are no
// section name merged in by the same order. Returns each name's pattern, kNone for an alias left out.
std::vector<std::size_t> OrderPatterns(CodePage cp, const CNameTable& table, HeadingNames& names)
{
    const std::vector<const COutlineItem*>& headings = names.headings;
    // An alias shared by headings of two chapters or more names none of them: it is a section name.
    const std::vector<bool> aliasInChapters = SectionNames(table.AliasMembers(), names.tree.chapterOf, table.Size());
    std::vector<bool> call(table.Size(), false);
    std::vector<bool> scopedCall(table.Size(), false);
    for (std::size_t h = 0; h < headings.size(); ++h) {
        const HeadingAliasTexts& own = table.Aliases(h);
        if (own.call.empty()) continue;
        call[table.IdOf(own.call)] = true;
        if (!own.qualifiedCall) scopedCall[table.IdOf(own.call)] = true;
        if (!own.qualified.empty()) call[table.IdOf(own.qualified)] = true;
    }
    std::vector<std::size_t> aliasOrder;
    for (std::size_t id = table.Texts(); id < table.Size(); ++id)
        if (!aliasInChapters[id]) aliasOrder.push_back(id);
    const auto before = [&](std::size_t a, std::size_t b) {
        const std::string_view ta = table.Text(a), tb = table.Text(b);
        if (ta.size() != tb.size()) return ta.size() > tb.size();
        return CompareMbcs(cp, ta, tb) < 0;
    };
    std::sort(aliasOrder.begin(), aliasOrder.end(), before);
    std::vector<std::size_t> textOrder(table.Texts());
    for (std::size_t id = 0; id < textOrder.size(); ++id) textOrder[id] = id;
    std::vector<std::size_t> order;
    std::merge(textOrder.begin(), textOrder.end(), aliasOrder.begin(), aliasOrder.end(), std::back_inserter(order),
               before);

    std::vector<std::size_t> patternOf(table.Size(), kNone);
    for (std::size_t pattern = 0; pattern < order.size(); ++pattern) {
        patternOf[order[pattern]] = pattern;
        const std::string_view text = table.Text(order[pattern]);
        names.patternText.push_back(text);
        NameTraits traits;
        traits.tooShort = IsShortHeading(cp, text);
        // A call is code even where it holds a space ("new Buffer()").
        traits.codeLike = IsCodeLike(text) || call[order[pattern]];
        traits.scoped = scopedCall[order[pattern]] || text.starts_with('-');
        const TextSize size = MeasureText(cp, text, 4);
        traits.shortWord = !traits.codeLike && size.characters <= 3 && !size.ascii;
        traits.lowerWord = std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        names.traits.push_back(traits);
    }
    return patternOf;
}

} // namespace

std::string FoldAscii(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

void CollectNames(const COutline& outline, const std::vector<const COutlineItem*>& linkOrder, HeadingNames& names)
{
    const CodePage cp = outline.m_codePage;
    const std::vector<const COutlineItem*>& headings = names.headings;
    names.parentOf = HeadingParents(outline);
    names.tree = Chapters(names.parentOf);
    const CNameTable table(cp, headings, linkOrder, names.callNames);
    const std::vector<std::size_t> patternOf = OrderPatterns(cp, table, names);
    const std::size_t patterns = names.Patterns();

    // The page groups, numbered after the patterns; then each heading's groups in the order of the headings. A
    // reference names a manual page: a heading "name(N)", or a chapter (or root) "name", not a section "NFS" of
    // some page.
    std::vector<std::size_t> pageGroup(headings.size(), kNone);
    for (std::size_t h = 0; h < headings.size(); ++h) {
        const std::string_view text = headings[h]->m_strText.str();
        if (!IsPageName(text) || (text.find('(') == std::string_view::npos && names.tree.depth[h] > 1)) continue;
        pageGroup[h] = names.pageGroupOf.emplace(FoldAscii(text), patterns + names.pageGroupOf.size()).first->second;
    }
    names.groups = patterns + names.pageGroupOf.size();
    for (std::size_t h = 0; h < headings.size(); ++h) {
        const std::string_view text = headings[h]->m_strText.str();
        if (!text.empty()) names.members.push_back({h, patternOf[table.IdOf(text)]});
        const HeadingAliasTexts& own = table.Aliases(h);
        for (const std::string_view alias : {own.gloss, own.call, own.qualified}) {
            if (!alias.empty() && patternOf[table.IdOf(alias)] != kNone)
                names.members.push_back({h, patternOf[table.IdOf(alias)]});
        }
        if (pageGroup[h] != kNone) names.members.push_back({h, pageGroup[h]});
    }
    const std::vector<bool> sectionName = SectionNames(names.members, names.tree.chapterOf, names.groups);
    for (std::size_t pattern = 0; pattern < patterns; ++pattern) names.traits[pattern].sectionName = sectionName[pattern];
    std::vector<bool> namedAsPage(headings.size());
    for (std::size_t h = 0; h < headings.size(); ++h) {
        const std::string_view text = headings[h]->m_strText.str();
        namedAsPage[h] = text.find('(') != std::string_view::npos && IsPageName(text);
    }
    names.pageChapter = PageChapters(names.tree, names.members,
                                     std::vector<bool>(sectionName.begin(), sectionName.begin() + patterns), namedAsPage);
}

