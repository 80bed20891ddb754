#include "convert/two_way_search.h"

#include <cstring>

namespace {

struct Factor {
    std::size_t split; // where the maximal suffix begins
    std::size_t period; // of that suffix
};

// The maximal suffix of pattern by the byte order, or by the reversed byte order.
Factor MaximalSuffix(std::string_view pattern, bool reversed)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(pattern[i]); };
    std::size_t suffix = 0; // the candidate suffix begins here
    std::size_t j = 1;      // the suffix compared with it begins here
    std::size_t k = 0;
    std::size_t period = 1;
    while (j + k < pattern.size()) {
        const unsigned char a = at(j + k);
        const unsigned char b = at(suffix + k);
        if (a == b) {
            if (k + 1 == period) {
                j += period;
                k = 0;
            } else {
                ++k;
            }
        } else if ((a < b) != reversed) {
            j += k + 1;
            k = 0;
            period = j - suffix;
        } else {
            suffix = j;
            j = suffix + 1;
            k = 0;
            period = 1;
        }
    }
    return {suffix, period};
}

} // namespace

CTwoWaySearch::CTwoWaySearch(std::string_view pattern) : m_pattern(pattern)
{
    const Factor byOrder = MaximalSuffix(pattern, false);
    const Factor byReverse = MaximalSuffix(pattern, true);
    const Factor factor = byOrder.split > byReverse.split ? byOrder : byReverse;
    m_split = factor.split;
    m_period = factor.period;
    // The left part repeats at the period: then a match shifts by the period and keeps what it proved.
    m_periodic = m_split + m_period <= pattern.size() &&
                 std::memcmp(pattern.data(), pattern.data() + m_period, m_split) == 0;
    if (!m_periodic) m_period = std::max(m_split, pattern.size() - m_split) + 1;
}
