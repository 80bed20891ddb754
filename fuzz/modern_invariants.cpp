/*
 * Checks the in-memory bytes of a finished modern export against the outline it came from. The
 * shared files and the node count are checked first, whatever the body holds; ids and links follow
 * only when tags are not allowed. Links are checked after the ids of all content pages are
 * collected, since a page may link to a later one. Those ids are views into the strings of files,
 * so the map must stay unchanged during the check.
 */
#include "fuzz/modern_invariants.h"

#include "fuzz/fuzz_check.h"
#include "html/site_assets.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace {

const std::string& File(const std::map<std::string, std::string>& files, const std::string& path)
{
    const auto it = files.find(path);
    // The dereference below relies on Require not returning when its condition is false.
    Require(it != files.end(), "every page the export lists is written");
    return it->second;
}

// The values that follow every `key` (such as ` id="`) in a page, up to the closing quote.
std::vector<std::string_view> Attributes(std::string_view page, std::string_view key)
{
    // The views point into page, so its string must outlive them.
    std::vector<std::string_view> values;
    for (std::size_t p = page.find(key); p != std::string_view::npos; p = page.find(key, p + 1)) {
        const std::size_t begin = p + key.size();
        const std::size_t end = page.find('"', begin);
        Require(end != std::string_view::npos, "an attribute value is closed");
        values.push_back(page.substr(begin, end - begin));
    }
    return values;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns each %XX back into its byte, so "a%20b.html" gives "a b.html". An escape cut off at the
// end, such as "%4", or one with lower-case hex digits fails the check.
std::string PercentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        Require(i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0,
                "a name in a link is percent-encoded with upper-case hex digits");
        out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
        i += 2;
    }
    return out;
}

} // namespace

void CheckModernSite(const COutline& outline, const ExportResult& result, const std::map<std::string, std::string>& files,
                     bool tagsAllowed)
{
    Require(result.completed && result.failures.empty(), "a modern export into memory completes");
    Require(result.indexWritten, "the start page is written first");
    const std::string prefix = outline.FilePrefix().str();
    const std::string script = File(files, outline.PagePath(prefix + "tree.js"));
    const std::string tree = File(files, outline.PagePath(prefix + "tree.html"));
    Require(File(files, outline.PagePath(prefix + "site.css")).size() >= kSiteStyleSheet.size(),
            "the default style sheet is written");
    Require(std::string_view(script).starts_with(kTreeScript.substr(0, kTreeScript.find('\n'))),
            "the tree script begins with the shared code");
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    Require(std::all_of(script.begin(), script.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
            "the tree script is ASCII");

    std::size_t headings = 0;
    std::set<std::string> contentPages;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING) ++headings;
        contentPages.insert(outline.PagePath(CString(item->m_page.str())));
    }
    std::size_t nodes = 0;
    // Counting starts at the last "nodes":[ so that a line starting with a bracket earlier in the
    // script is not taken for a node. Without that marker the count is zero.
    for (std::size_t p = script.find("\r\n[", script.rfind("\"nodes\":[")); p != std::string::npos;
         p = script.find("\r\n[", p + 1))
        ++nodes;
    Require(nodes == headings, "the tree script holds one node per heading");
    // With tags allowed the body may bring ids and links of its own, so neither unique ids nor
    // link targets can be required.
    if (tagsAllowed) return;

    // Ids of each written page, each unique on its page.
    std::map<std::string, std::set<std::string_view>> ids;
    for (const std::string& path : contentPages) {
        std::set<std::string_view>& pageIds = ids[path];
        for (const std::string_view id : Attributes(File(files, path), " id=\""))
            Require(pageIds.insert(id).second, "the ids of a content page are unique");
    }
    const auto checkLinks = [&](const std::string& from, const std::string& page) {
        for (const std::string_view href : Attributes(page, "<a href=\"")) {
            const std::size_t hash = href.find('#');
            if (hash == std::string_view::npos) continue; // the link to the plain tree page
            // "#x" refers to the page the link stands on; "a%20b.html#x" is looked up as the
            // outline's directory followed by "a b.html". The part after the hash is compared
            // undecoded.
            const std::string target =
                hash == 0 ? from : outline.m_strDir.str() + PercentDecoded(href.substr(0, hash));
            const auto it = ids.find(target);
            Require(it != ids.end(), "a link leads to a content page");
            Require(it->second.count(href.substr(hash + 1)) == 1, "a link leads to an id of its page");
        }
    };
    for (const std::string& path : contentPages) checkLinks(path, File(files, path));
    checkLinks(outline.PagePath(prefix + "tree.html"), tree);
}
