#include "html/search_postings.h"

#include "html/script_numbers.h"

#include <algorithm>
#include <cstring>

namespace quillmere {

namespace {

// The blocks the tasks' packed postings are kept in: large, so that they are few and their room is given back whole.
constexpr std::size_t kBlockBytes = 1 << 20;

// A task's run of postings of one file is a list of its buckets in order, each: (bucket - the bucket before, or the
// file's first) * 2 + 1 when it holds more than one posting; the first posting, (section - task's first section) * 8
// + flags; when more, their number - 2 and each, (section - section before - 1) * 8 + flags. All in 7 bits a byte,
// the low first, the high bit set on every byte but the last: a byte for most numbers, never more than the file's
// script numbers take.
char* WritePacked(char* out, std::uint32_t value)
{
    for (; value >= 0x80; value >>= 7) *out++ = static_cast<char>((value & 0x7F) | 0x80);
    *out++ = static_cast<char>(value);
    return out;
}
// The most bytes a number of 32 bits takes packed.
constexpr std::size_t kMostPackedBytes = 5;

std::uint64_t ReadPacked(const char*& p)
{
    std::uint64_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*p++);
        value |= std::uint64_t{byte & 0x7FU} << shift;
        if (byte < 0x80) return value;
    }
}

} // namespace

CSearchPostings::CSearchPostings(std::vector<std::uint32_t> termFirsts, std::size_t tasks)
    : m_termFirsts(std::move(termFirsts)), m_firstSections(tasks), m_packed(tasks),
      m_ends(tasks * (m_termFirsts.size() - 1))
{
}

std::string_view CSearchPostings::Keep(std::string_view packed)
{
    const std::lock_guard lock(*m_mutex);
    if (m_blocks.empty() || m_blockSize - m_blockUsed < packed.size()) {
        m_blockSize = std::max(kBlockBytes, packed.size());
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_blockSize));
        m_blockUsed = 0;
    }
    char* at = m_blocks.back().get() + m_blockUsed;
    if (!packed.empty()) std::memcpy(at, packed.data(), packed.size());
    m_blockUsed += packed.size();
    return {at, packed.size()};
}

void CSearchPostings::Store(std::size_t task, std::uint32_t firstSection, const std::vector<SearchPosting>& postings)
{
    const std::size_t files = m_termFirsts.size() - 1;
    std::uint32_t* ends = m_ends.data() + task * files;
    // Written through a pointer into room made ahead for each bucket's numbers, at most kMostPackedBytes each.
    std::string packed(postings.size() + postings.size() / 2 + 16, '\0');
    std::size_t used = 0;
    std::size_t f = 0;
    std::uint32_t before = m_termFirsts[0];
    for (std::size_t i = 0; i < postings.size();) {
        const std::uint32_t bucket = postings[i].first;
        for (; bucket >= m_termFirsts[f + 1]; before = m_termFirsts[++f]) ends[f] = static_cast<std::uint32_t>(used);
        std::size_t end = i + 1;
        while (end < postings.size() && postings[end].first == bucket) ++end;
        const std::size_t most = used + kMostPackedBytes * (end - i + 2);
        if (most > packed.size()) packed.resize(std::max(most, 2 * packed.size()));
        char* out = packed.data() + used;
        out = WritePacked(out, (bucket - before) * 2 + (end - i > 1 ? 1 : 0));
        before = bucket;
        out = WritePacked(out, postings[i].second - firstSection * 8);
        if (end - i > 1) {
            out = WritePacked(out, static_cast<std::uint32_t>(end - i - 2));
            for (std::size_t k = i + 1; k < end; ++k)
                out = WritePacked(out, ((postings[k].second >> 3) - (postings[k - 1].second >> 3) - 1) * 8 +
                                           (postings[k].second & 7));
        }
        used = static_cast<std::size_t>(out - packed.data());
        i = end;
    }
    for (; f < files; ++f) ends[f] = static_cast<std::uint32_t>(used);
    packed.resize(used);
    m_firstSections[task] = firstSection;
    m_packed[task] = Keep(packed);
}

template <typename Posting>
void CSearchPostings::ForEach(std::size_t f, Posting posting) const
{
    const std::size_t files = m_termFirsts.size() - 1;
    for (std::size_t task = 0; task < m_packed.size(); ++task) {
        const std::uint32_t* ends = m_ends.data() + task * files;
        const char* p = m_packed[task].data() + (f == 0 ? 0 : ends[f - 1]);
        const char* const end = m_packed[task].data() + ends[f];
        std::uint64_t bucket = 0;
        while (p < end) {
            const std::uint64_t head = ReadPacked(p);
            bucket += head / 2;
            std::uint64_t first = ReadPacked(p);
            std::uint64_t section = m_firstSections[task] + first / 8;
            posting(bucket, section, first & 7);
            if ((head & 1) == 0) continue;
            for (std::uint64_t more = ReadPacked(p) + 1; more > 0; --more) {
                const std::uint64_t next = ReadPacked(p);
                section += next / 8 + 1;
                posting(bucket, section, next & 7);
            }
        }
    }
}

CSearchTerms CSearchPostings::Terms(std::size_t f) const
{
    CSearchTerms terms;
    terms.firstBucket = m_termFirsts[f];
    const std::size_t buckets = m_termFirsts[f + 1] - m_termFirsts[f];
    // Two rounds over the packed runs: the first measures each bucket's postings, the second writes them in place.
    std::vector<std::uint32_t> counts(buckets, 0);
    std::vector<std::int64_t> last(buckets, -1);
    std::vector<std::size_t> at(buckets + 1, 0);
    const auto numberOf = [&](std::uint64_t bucket, std::uint64_t section, std::uint64_t flags) {
        const std::uint64_t number = (section - static_cast<std::uint64_t>(last[bucket] + 1)) * 8 + flags;
        last[bucket] = static_cast<std::int64_t>(section);
        return number;
    };
    ForEach(f, [&](std::uint64_t bucket, std::uint64_t section, std::uint64_t flags) {
        at[bucket + 1] += ScriptNumberLength(numberOf(bucket, section, flags));
        ++counts[bucket];
    });
    for (std::size_t b = 0; b < buckets; ++b) {
        at[b + 1] += at[b];
        AppendScriptNumber(terms.sections, counts[b]);
    }
    std::fill(last.begin(), last.end(), -1);
    terms.postings.resize(at[buckets]);
    char* const postings = terms.postings.data();
    ForEach(f, [&](std::uint64_t bucket, std::uint64_t section, std::uint64_t flags) {
        const std::uint64_t number = numberOf(bucket, section, flags);
        at[bucket] = static_cast<std::size_t>(WriteScriptNumber(postings + at[bucket], number, ScriptNumberLength(number)) - postings);
    });
    return terms;
}

std::size_t CSearchPostings::Bytes(std::size_t f) const
{
    const std::size_t files = m_termFirsts.size() - 1;
    std::size_t bytes = 0;
    for (std::size_t task = 0; task < m_packed.size(); ++task)
        bytes += m_ends[task * files + f] - (f == 0 ? 0 : m_ends[task * files + f - 1]);
    return bytes;
}

} // namespace quillmere
