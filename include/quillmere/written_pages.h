#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// The full paths of the pages an export wrote, in the order written. The pages of an export share their directory,
// so each path is kept as its part after that directory, all of them in one buffer: a journal of a hundred thousand
// pages under a long directory would hold over 10 MB of paths as strings of their own.
class CWrittenPages {
public:
    using value_type = std::string;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string;

        const_iterator() = default;
        const_iterator(const CWrittenPages* pages, std::size_t index) : m_pages(pages), m_index(index) {}
        std::string operator*() const { return (*m_pages)[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_index == b.m_index; }

    private:
        const CWrittenPages* m_pages = nullptr;
        std::size_t m_index = 0;
    };
    using iterator = const_iterator;

    CWrittenPages() = default;
    // directory: what the paths of the pages begin with.
    explicit CWrittenPages(std::string directory) : m_directory(std::move(directory)) {}

    // Room for pages paths of about bytesEach bytes after the directory.
    void reserve(std::size_t pages, std::size_t bytesEach)
    {
        m_ends.reserve(pages);
        m_rest.reserve(pages * bytesEach);
    }
    void push_back(std::string_view path);
    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    std::string operator[](std::size_t index) const;
    std::string front() const { return (*this)[0]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const CWrittenPages& a, const CWrittenPages& b);
    friend bool operator==(const CWrittenPages& a, const std::vector<std::string>& b);

private:
    // Set in an end of m_ends: the path does not begin with the directory and is kept whole.
    static constexpr std::uint32_t kWhole = 1U << 31;

    std::string m_directory;
    std::string m_rest;                // the paths after the directory, one after the other
    std::vector<std::uint32_t> m_ends; // where each path's part ends in m_rest, with kWhole
};

} // namespace quillmere
