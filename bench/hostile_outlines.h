#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Outlines of about the given size that real users and hostile files produce, on which a pass that rescans, compares
// shared prefixes again or keeps every occurrence turns quadratic or runs out of memory.
enum class HostileShape {
    UpperCaseClosingTags, // one body of "<b>bold</B> ": every element closes in capitals
    SharedPrefixes,       // headings that share their first 64 bytes, bodies that repeat that prefix
    WeekdayJournal,       // one-dot headings (all of id 0) named after weekdays, each entry mentioning one
    NestedRuns,           // the headings "a" to 64 times "a" and one body of "a"s
    DenseJapanese,        // Japanese text with its 300 most frequent characters as one-character headings
    PageReferences,       // manual pages "pN(1)" whose bodies are lists of references, in either case or to none
    GlossedHeadings,      // headings "termN (Term N)" and call signatures mentioned by their names, and one heading
                          // of nested parentheses
    SectionNames,         // pages with the same sections, their bodies mentioning them over and over as references
    LongHeading,          // one heading line of nearly the whole size, of words
    LongHeadings,         // distinct headings of 1 KB of words, each body quoting the heading before it
    LongHeadingNames,     // one heading line too long for the mention search's room, beside glossed headings, calls
                          // and manual pages
};

struct HostileShapeName {
    HostileShape shape;
    std::string_view name;
};

std::span<const HostileShapeName> HostileShapeNames();
std::optional<HostileShape> HostileShapeNamed(std::string_view name);

std::string HostileOutline(HostileShape shape, std::size_t bytes);
