/*
 * Keeps many paths in one string, end to end, leaving out the common directory where a path begins
 * with it. Each entry of m_ends holds where its path stops, with kWhole set when the path was
 * stored in full; operator[] puts the path together again.
 */
#include "quillmere/written_pages.h"

#include <algorithm>
#include <new>

namespace quillmere {

void CWrittenPages::push_back(std::string_view path)
{
    const bool inDirectory = path.starts_with(m_directory);
    if (inDirectory) path.remove_prefix(m_directory.size());
    // An end must leave its top bit free.
    if (m_rest.size() + path.size() >= kWhole) throw std::bad_alloc();
    m_ends.push_back(0);
    m_rest += path;
    // With the directory "out/", adding "out/a.htm" and "b.htm" makes m_rest "a.htmb.htm" and the
    // ends 5 and 10 | kWhole.
    m_ends.back() = static_cast<std::uint32_t>(m_rest.size()) | (inDirectory ? 0 : kWhole);
}

std::string CWrittenPages::operator[](std::size_t index) const
{
    // A path begins where the one before it ends, once that one's flag is masked off.
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1] & ~kWhole;
    const std::size_t end = m_ends[index] & ~kWhole;
    const std::string_view rest = std::string_view(m_rest).substr(begin, end - begin);
    if (m_ends[index] & kWhole) return std::string(rest);
    std::string path;
    path.reserve(m_directory.size() + rest.size());
    path += m_directory;
    path += rest;
    return path;
}

bool operator==(const CWrittenPages& a, const CWrittenPages& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const CWrittenPages& a, const std::vector<std::string>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace quillmere
