#include "html/even_runs.h"

#include <algorithm>
#include <numeric>

namespace quillmere {

std::vector<std::size_t> EvenRuns(const std::vector<std::size_t>& weights, std::size_t parts)
{
    const std::size_t n = weights.size();
    const std::size_t total = std::accumulate(weights.begin(), weights.end(), std::size_t{0});
    std::vector<std::size_t> firsts(parts + 1, n);
    firsts[0] = 0;
    std::size_t sum = 0; // of the weights before i
    std::size_t i = 0;
    for (std::size_t k = 1; k < parts; ++k) {
        // Run k begins at the first weight that would take the sum past its share, but leaves every run before it
        // a weight and every run after it one.
        const long double goal = static_cast<long double>(total) * k / parts;
        while (i < n && sum + weights[i] <= goal) sum += weights[i++];
        std::size_t first = std::max(i, firsts[k - 1] + 1);
        if (n >= parts - k) first = std::min(first, n - (parts - k));
        firsts[k] = std::clamp(first, firsts[k - 1], n);
        for (; i < firsts[k]; ++i) sum += weights[i];
    }
    return firsts;
}

} // namespace quillmere
