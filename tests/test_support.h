#pragma once

#include "outline/outline_converter.h"
#include "tests/memory_file_system.h"

#include <filesystem>
#include <string>
#include <vector>

// A converter on an in-memory file system with the outline text stored at kSource.
struct OutlineFixture {
    static constexpr const char* kSource = "/docs/guide.txt";
    MemoryFileSystem fs;
    COutlineConverter converter{fs};

    // Stores the lines, each ended by "\n", and loads them.
    void LoadLines(const std::vector<std::string>& lines);
    // Loads the lines in the code page cp and runs the passes of an export that come before the cross-links.
    void LoadEscaped(const std::vector<std::string>& lines, CodePage cp);
    // Sets the export options the way the Export command copies them in.
    void SetOptions(int splitLevel, bool allowTags, bool numberItems, bool noSelfLinks, bool useStyleSheet = false,
                    const std::string& styleSheet = "");
    // A page written under /docs/, with CR LF turned back into "\n"; fails the test when it is missing.
    std::string Page(const std::string& name) const;
};

// A compact view of one item, for comparing whole item lists.
struct ItemView {
    int kind;
    int id;
    int parent;
    std::string text;
    bool operator==(const ItemView&) const = default;
};
std::vector<ItemView> Items(const COutlineConverter& converter);
std::ostream& operator<<(std::ostream& os, const ItemView& item);

// The texts of the items of the given kind, in list order.
std::vector<std::string> Texts(const COutlineConverter& converter, int kind);

// A fresh directory on disk, removed with all it holds when the test ends.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path;
};
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Joins lines, each followed by "\n".
std::string Lines(const std::vector<std::string>& lines);
