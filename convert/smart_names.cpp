#include "convert/smart_names.h"

#include "convert/mention_rules.h"
#include "convert/smart_rules.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr std::size_t kSectionLength = 8;

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsPageNameChar(char c)
{
    return IsAsciiAlnum(c) || c == '_' || c == '.' || c == ':' || c == '+' || c == '-';
}

// A manual section: a digit and up to seven letters or digits ("1", "3p", "1ssl").
bool IsSection(std::string_view s)
{
    if (s.empty() || s.size() > kSectionLength || s[0] < '0' || s[0] > '9') return false;
    for (const char c : s)
        if (!IsAsciiAlnum(c)) return false;
    return true;
}

// A page name begins with a letter, digit or "_" and ends with one or "+" ("g++").
bool IsPageNameOnly(std::string_view s)
{
    if (s.empty() || !(IsAsciiAlnum(s.front()) || s.front() == '_')) return false;
    if (!(IsAsciiAlnum(s.back()) || s.back() == '_' || s.back() == '+')) return false;
    for (const char c : s)
        if (!IsPageNameChar(c)) return false;
    return true;
}

// An identifier, or identifiers joined by "." or "::" ("fs.open", "std::sort"). Sets qualified when joined.
bool IsCallName(std::string_view s, bool& qualified)
{
    qualified = false;
    std::size_t i = 0;
    for (;;) {
        if (i >= s.size() || !IsIdentifierStart(s[i])) return false;
        while (i < s.size() && IsIdentifierPart(s[i])) ++i;
        if (i == s.size()) return true;
        if (s[i] == '.') ++i;
        else if (s.substr(i, 2) == "::") i += 2;
        else return false;
        qualified = true;
    }
}

// Whether the ASCII parentheses of s are balanced.
bool Balanced(std::string_view s)
{
    std::size_t depth = 0;
    for (const char c : s) {
        if (c == '(') ++depth;
        else if (c == ')' && depth-- == 0) return false;
    }
    return depth == 0;
}

// The parentheses of a gloss, ASCII or full width, in the code page.
struct Paren {
    std::string_view open;
    std::string_view close;
};

constexpr Paren kUtf8Parens[] = {{"(", ")"}, {"\xEF\xBC\x88", "\xEF\xBC\x89"}};
constexpr Paren kCp932Parens[] = {{"(", ")"}, {"\x81\x69", "\x81\x6A"}};

// Where the parenthesis that the last character of text closes begins, or npos when text does not end in a
// closing parenthesis with its opening one.
std::size_t GlossOpen(CodePage cp, std::string_view text)
{
    const std::span<const Paren> parens = cp == CodePage::Cp932 ? std::span<const Paren>(kCp932Parens)
                                                                : std::span<const Paren>(kUtf8Parens);
    // Most headings end in no parenthesis, and are not walked.
    if (std::none_of(parens.begin(), parens.end(), [&](const Paren& p) { return text.ends_with(p.close); }))
        return std::string_view::npos;
    struct Open {
        std::size_t at;
        std::size_t kind;
    };
    std::vector<Open> open;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharLength(cp, text, i);
        const std::string_view c = text.substr(i, length);
        for (std::size_t k = 0; k < parens.size(); ++k) {
            if (c == parens[k].open) {
                open.push_back({i, k});
            } else if (c == parens[k].close) {
                if (open.empty() || open.back().kind != k) {
                    open.clear();
                    if (i + length == text.size()) return std::string_view::npos;
                    continue;
                }
                if (i + length == text.size()) return open.back().at;
                open.pop_back();
            }
        }
        i += length;
    }
    return std::string_view::npos;
}

} // namespace

HeadingAliases AliasesOf(CodePage cp, std::string_view text)
{
    HeadingAliases aliases;
    const std::size_t open = text.find('(');
    if (open != std::string_view::npos && text.back() == ')') {
        const std::string_view params = text.substr(open + 1, text.size() - open - 2);
        bool qualified = false;
        // A constructor "new Name(params)" is a call of "new Name".
        const std::string_view name = text.substr(0, open);
        const std::size_t start = name.starts_with("new ") ? 4 : 0;
        if (IsCallName(name.substr(start), qualified) && Balanced(params) && !IsSection(params)) {
            aliases.call = text.substr(0, open);
            aliases.qualified = qualified;
            return aliases;
        }
    }
    const std::size_t glossOpen = GlossOpen(cp, text);
    if (glossOpen == std::string_view::npos) return aliases;
    if (text[glossOpen] == '(' && IsSection(text.substr(glossOpen + 1, text.size() - glossOpen - 2))) return aliases;
    std::string_view gloss = text.substr(0, glossOpen);
    while (!gloss.empty() && gloss.back() == ' ') gloss.remove_suffix(1);
    const TextSize size = MeasureText(cp, gloss, 3);
    if (size.characters >= 3 || (size.characters == 2 && !size.ascii)) aliases.gloss = gloss;
    return aliases;
}

bool IsCodeLike(std::string_view text)
{
    bool letters = true;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || b == ' ') return false;
        letters = letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    }
    return !text.empty() && !letters;
}

bool IsPageName(std::string_view text)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) return IsPageNameOnly(text);
    return text.back() == ')' && IsPageNameOnly(text.substr(0, open)) &&
           IsSection(text.substr(open + 1, text.size() - open - 2));
}

std::size_t PageReferenceLength(std::string_view text, const std::vector<unsigned char>& edges, std::size_t end)
{
    if (end < 4 || text[end - 1] != ')' || !(edges[end - 1] & kMentionEdge)) return 0;
    std::size_t open = end - 1;
    while (open > 0 && end - 1 - open <= kSectionLength && IsAsciiAlnum(text[open - 1])) --open;
    if (open == 0 || text[--open] != '(' || !(edges[open] & kMentionEdge) ||
        !IsSection(text.substr(open + 1, end - 2 - open)))
        return 0;
    // Only a byte where a character begins can be part of the name: a CP932 trail byte may look like a letter.
    std::size_t begin = open;
    while (begin > 0 && (edges[begin - 1] & kMentionEdge) && IsPageNameChar(text[begin - 1])) --begin;
    while (begin < open && !IsAsciiAlnum(text[begin]) && text[begin] != '_') ++begin;
    return IsPageNameOnly(text.substr(begin, open - begin)) ? end - begin : 0;
}
