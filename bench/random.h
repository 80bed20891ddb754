#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quillmere {

// A small seeded generator (splitmix64) whose sequence is the same on every platform and library, unlike the
// standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n); the modulo bias is negligible for the small n used here.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool Percent(unsigned p) { return Below(100) < p; }

    template <typename T>
    const T& Pick(std::span<const T> items)
    {
        return items[Below(items.size())];
    }

private:
    std::uint64_t m_state;
};

} // namespace quillmere
