#include "convert/closing_tags.h"

#include <algorithm>

namespace quillmere {

namespace {

// A closing string "/name>" can only lie inside a run of bytes that holds no space and no ">" (a tag name holds
// neither), so each "/" of such a run, read up to the ">" that ends the run, is one candidate. Names are keyed by a
// polynomial hash modulo 2^61 - 1 and their length; equal keys of different names only make a search run.
constexpr std::uint64_t kModulus = (std::uint64_t{1} << 61) - 1;
constexpr std::uint64_t kBase = 1'000'003;

std::uint64_t Extend(std::uint64_t hash, unsigned char byte)
{
    // The remainder modulo 2^61 - 1 by folding the bits above 61 onto those below, as 2^61 leaves 1: a division of
    // 128 bits would cost more than the rest of the pass over each byte.
    const unsigned __int128 product = static_cast<unsigned __int128>(hash) * kBase + byte + 1U;
    std::uint64_t folded = static_cast<std::uint64_t>(product & kModulus) + static_cast<std::uint64_t>(product >> 61);
    folded = (folded & kModulus) + (folded >> 61);
    return folded >= kModulus ? folded - kModulus : folded;
}

std::uint64_t Key(std::uint64_t hash, std::size_t length)
{
    return hash ^ (static_cast<std::uint64_t>(length) * 0x9E3779B97F4A7C15ULL);
}

// The name of a closing string "/name>", or an empty view when closing has another form.
std::string_view NameOf(std::string_view closing)
{
    if (closing.size() < 3 || closing.front() != '/' || closing.back() != '>') return {};
    const std::string_view name = closing.substr(1, closing.size() - 2);
    if (name.find_first_of(" >") != std::string_view::npos) return {};
    return name;
}

// The hash of name read from its last byte to its first, as RecordLastOccurrences builds it.
std::uint64_t HashBackwards(std::string_view name)
{
    std::uint64_t hash = 0;
    for (auto it = name.rbegin(); it != name.rend(); ++it) hash = Extend(hash, static_cast<unsigned char>(*it));
    return hash;
}

} // namespace

std::size_t CClosingTagSearch::Find(std::string_view closing, std::size_t from)
{
    if (m_recorded && !MayOccurFrom(closing, from)) return std::string_view::npos;
    const std::size_t found = m_text.find(closing, from);
    if (found == std::string_view::npos && !m_recorded && !NameOf(closing).empty()) RecordLastOccurrences();
    return found;
}

void CClosingTagSearch::RecordLastOccurrences()
{
    m_recorded = true;
    // From the end of the text backwards, so the first candidate met for a key is its last occurrence.
    bool inRun = false;
    std::size_t runEnd = 0; // the index of the ">" that ends the current run
    std::uint64_t hash = 0; // of the bytes after the current one up to runEnd
    for (std::size_t i = m_text.size(); i-- > 0;) {
        const auto byte = static_cast<unsigned char>(m_text[i]);
        if (byte == '>') {
            inRun = true;
            runEnd = i;
            hash = 0;
            continue;
        }
        if (byte == ' ') {
            inRun = false;
            continue;
        }
        if (!inRun) continue;
        if (byte == '/' && runEnd - i > 1) m_lastOccurrence.emplace_back(Key(hash, runEnd - i - 1), i);
        hash = Extend(hash, byte);
    }
    std::stable_sort(m_lastOccurrence.begin(), m_lastOccurrence.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto last = std::unique(m_lastOccurrence.begin(), m_lastOccurrence.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; });
    m_lastOccurrence.erase(last, m_lastOccurrence.end());
    m_lastOccurrence.shrink_to_fit();
}

bool CClosingTagSearch::MayOccurFrom(std::string_view closing, std::size_t from) const
{
    const std::string_view name = NameOf(closing);
    if (name.empty()) return true;
    const std::uint64_t key = Key(HashBackwards(name), name.size());
    const auto it = std::lower_bound(m_lastOccurrence.begin(), m_lastOccurrence.end(), key,
                                     [](const auto& entry, std::uint64_t k) { return entry.first < k; });
    return it != m_lastOccurrence.end() && it->first == key && it->second >= from;
}

} // namespace quillmere
