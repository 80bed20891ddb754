#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillmere {

// A directory of its own under $TMPDIR for a fuzz target that writes to disk, made once per process and removed at
// exit. The outline goes into Source(), a subdirectory, so a page written next to it instead of into it shows up.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    const std::filesystem::path& Source() const { return m_source; }
    // Empties the source directory and removes whatever else appeared in the root.
    void Clean() const;
    // Stores the bytes as the outline file in the source directory and returns its absolute path.
    std::string WriteOutline(std::string_view bytes) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_source;
};

} // namespace quillmere
