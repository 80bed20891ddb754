/*
 * Keeps a temporary directory with a subdirectory for the outline: the constructor makes both,
 * Clean empties them but leaves them in place for the next WriteOutline, and the destructor
 * removes them.
 */
#include "fuzz/scratch_dir.h"

#include "fuzz/fuzz_check.h"

#include <cstdlib>
#include <fstream>
#include <vector>
#include <unistd.h>

namespace quillmere {

namespace fs = std::filesystem;

ScratchDir::ScratchDir()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = fs::absolute(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") / "quillmere-fuzz-XXXXXX";
    // mkdtemp replaces the X's inside pattern itself, so pattern holds the real name only after
    // this call.
    Require(mkdtemp(pattern.data()) != nullptr, "the scratch directory can be made");
    m_root = pattern;
    m_source = m_root / "src";
    fs::create_directory(m_source);
}

ScratchDir::~ScratchDir()
{
    std::error_code ec;
    // With ec a failed removal is not thrown as a filesystem_error out of the destructor.
    fs::remove_all(m_root, ec);
}

void ScratchDir::Clean() const
{
    // Collected first: removing entries while a directory is being read may skip some.
    std::vector<fs::path> doomed;
    for (const fs::path& dir : {m_source, m_root}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            // The source directory itself stays, since WriteOutline does not create it.
            if (entry.path() != m_source) doomed.push_back(entry.path());
        }
    }
    for (const fs::path& path : doomed) fs::remove_all(path);
}

std::string ScratchDir::WriteOutline(std::string_view bytes) const
{
    const fs::path path = m_source / "outline.txt";
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(out.good(), "the outline can be written to the scratch directory");
    return path.string();
}

} // namespace quillmere
