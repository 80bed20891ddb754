#pragma once

#include "convert/escape.h"
#include "convert/links.h"
#include "convert/numbering.h"
#include "convert/page_assignment.h"
#include "convert/tags.h"
#include "export/export.h"
#include "outline/reader.h"
#include "platform/work_pool.h"
#include "quillmere/converter.h"
#include "tests/memory_file_system.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quillmere {

// The threads of the pools that tests convert on, unless a test says otherwise: several, so that every test runs
// the parallel steps on several threads.
inline constexpr std::size_t kTestThreads = 4;

// One outline on an in-memory file system with its text stored at kSource. Tests run Load and Export on it, or the
// passes one by one, on a pool of its own.
struct OutlineFixture {
    static constexpr const char* kSource = "/docs/guide.txt";
    explicit OutlineFixture(std::size_t threads = kTestThreads) : pool(threads) {}
    CWorkPool pool;
    MemoryFileSystem fs;
    COutline outline;
    ExportOptions options;

    // Stores the lines, each ended by "\n", and loads them.
    LoadResult LoadLines(const std::vector<std::string>& lines, EncodingMode mode = EncodingMode::Auto);
    // Stores and loads the lines, then runs the passes an export runs before the cross-links: escaping, line
    // breaks and paragraph marks.
    void LoadForLinking(const std::vector<std::string>& lines, EncodingMode mode = EncodingMode::Auto);
    // Loads what is stored at kSource.
    LoadResult Load(EncodingMode mode = EncodingMode::Auto);
    // Exports with the options; dropped receives the mentions the smart link rule left unlinked.
    ExportResult Export();
    std::vector<CDroppedMention> dropped;
    // A page written under /docs/, with CR LF turned back into "\n"; fails the test when it is missing.
    std::string Page(const std::string& name) const;
};

// The kind that an item view gives to a link inside a text item.
inline constexpr int kLinkView = 30;

// A compact view of one item, for comparing whole item lists. A text item that holds links shows as its pieces:
// the text before its first link, then for each link a view of kind kLinkView with the link's text and its target
// heading's id, and the text from there up to the next link. Every piece of text has the item's id and parent.
struct ItemView {
    int kind;
    int id;
    int parent;
    std::string text;
    bool operator==(const ItemView&) const = default;
};
std::vector<ItemView> Items(const COutline& outline);
std::ostream& operator<<(std::ostream& os, const ItemView& item);

// The texts of the item views of the given kind, in list order.
std::vector<std::string> Texts(const COutline& outline, int kind);

// One link of a text item, with the bytes it covers and its target heading.
struct LinkView {
    const COutlineItem* item;
    CTextLink link;
    std::string text;
    const COutlineItem* target;
};
// Every link, in list order and within a text item left to right.
std::vector<LinkView> Links(const COutline& outline);

// A fresh directory on disk, removed with all it holds when the test ends.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path;
};
std::string ReadFile(const std::filesystem::path& path);
// The path of a UTF-8 name, and a path as UTF-8: on Windows std::filesystem takes a std::string in the ANSI code
// page, where the engine's paths are UTF-8.
std::filesystem::path Utf8Path(const std::string& utf8);
std::string Utf8(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Joins lines, each followed by "\n".
std::string Lines(const std::vector<std::string>& lines);

} // namespace quillmere
