/*
 * Implements the helpers the tests share. The fixture stores source lines in an in-memory file
 * system, loads them into an outline and can run the linking passes or a whole export on it. Free
 * functions turn the outline into plain values that tests can compare and print, and the rest
 * deals with real files in a temporary directory.
 */
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <random>
#include <stdexcept>

LoadResult OutlineFixture::LoadLines(const std::vector<std::string>& lines, EncodingMode mode)
{
    fs.files[kSource] = Lines(lines);
    return Load(mode);
}

void OutlineFixture::LoadForLinking(const std::vector<std::string>& lines, EncodingMode mode)
{
    LoadLines(lines, mode);
    // Escaping comes before the two passes that add br and p tags to the text, so that their tags
    // are not escaped too.
    EscapeText(outline, pool);
    BreakLines(outline, pool);
    MarkParagraphs(outline, pool);
}

LoadResult OutlineFixture::Load(EncodingMode mode)
{
    return LoadOutline(fs, pool, kSource, mode, outline);
}

ExportResult OutlineFixture::Export()
{
    CExportOutcome outcome = ExportOutline(outline, fs, pool, options);
    dropped = std::move(outcome.droppedMentions);
    // Returning a member of a local object copies it unless it is moved explicitly.
    return std::move(outcome.result);
}

std::string OutlineFixture::Page(const std::string& name) const
{
    const auto it = fs.files.find("/docs/" + name);
    if (it == fs.files.end()) {
        // Records the failure without ending the test, which works in a function that returns a
        // value; the caller goes on with an empty page.
        ADD_FAILURE() << "page not written: " << name;
        return {};
    }
    std::string text;
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        // Drops a carriage return only before a line feed, so "a\r\nb\rc" gives "a\nb\rc".
        if (it->second[i] == '\r' && i + 1 < it->second.size() && it->second[i + 1] == '\n') continue;
        text += it->second[i];
    }
    return text;
}

std::vector<ItemView> Items(const COutline& outline)
{
    std::vector<ItemView> items;
    for (const COutlineItem* item : outline.m_items) {
        const std::string& text = item->m_strText.str();
        std::size_t from = 0;
        // The links must come in text order without overlap, or link.begin - from would wrap
        // around. A link at 9 of length 3 gives the pieces [0, 9), [9, 12) and the rest from 12.
        for (const CTextLink& link : outline.LinksOf(*item)) {
            items.push_back({item->m_nKind, item->m_nId, item->m_nParentId, text.substr(from, link.begin - from)});
            items.push_back({kLinkView, outline.m_headings[link.heading]->m_nId, item->m_nParentId,
                             text.substr(link.begin, link.length)});
            from = link.end();
        }
        // Added even when empty, so an item with n links gives 2n + 1 views.
        items.push_back({item->m_nKind, item->m_nId, item->m_nParentId, text.substr(from)});
    }
    return items;
}

std::vector<LinkView> Links(const COutline& outline)
{
    std::vector<LinkView> links;
    for (const COutlineItem* item : outline.m_items)
        for (const CTextLink& link : outline.LinksOf(*item))
            links.push_back({item, link, item->m_strText.str().substr(link.begin, link.length),
                             outline.m_headings[link.heading]});
    return links;
}

std::ostream& operator<<(std::ostream& os, const ItemView& item)
{
    return os << "{kind " << item.kind << ", id " << item.id << ", parent " << item.parent << ", \"" << item.text
              << "\"}";
}

std::vector<std::string> Texts(const COutline& outline, int kind)
{
    std::vector<std::string> texts;
    // Goes through Items(), so a text item with links counts once per piece, and kLinkView selects
    // the link texts.
    for (const ItemView& item : Items(outline)) {
        if (item.kind == kind) texts.push_back(item.text);
    }
    return texts;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TempDir::TempDir()
{
    // A name no other directory has, taken by creating it: create_directory fails on one that exists.
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name = base / ("quillmere-test-" + std::to_string(random()));
        std::error_code ec;
        // This overload returns false, without throwing, both for an existing name and for an
        // error; either way another name is tried, and path is set only to a directory created
        // here.
        if (std::filesystem::create_directory(name, ec)) {
            path = name;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir()
{
    // An exception leaving a destructor would end the program, so a failed removal is ignored.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they are on Windows too.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
