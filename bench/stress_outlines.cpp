/*
 * Builds outlines as strings that depend on count alone, so the same count gives the same bytes.
 * The mention and tag outlines share one builder and differ in the unit it repeats; the two
 * heading outlines come from loops of their own.
 */
#include "bench/stress_outlines.h"

#include <string>
#include <string_view>

namespace quillmere {

namespace {

constexpr std::size_t kPerLine = 20;

// The root, its body of count repeats of unit (kPerLine to a line), then the heading the mentions point to.
std::string RepeatedBodyOutline(std::string_view unit, std::size_t count)
{
    std::string out = ".Stress\n";
    out.reserve(out.size() + count * (unit.size() + 1) + 64);
    for (std::size_t i = 0; i < count; ++i) {
        out += unit;
        // The last unit ends its line even when the line is not full, so that the dots of "..Cat"
        // start a line: 45 units give lines of 20, 20 and 5.
        out += (i + 1) % kPerLine == 0 || i + 1 == count ? '\n' : ' ';
    }
    out += "..Cat\nThe heading every mention links to.\n";
    return out;
}

} // namespace

std::string ManyMentionsOutline(std::size_t count)
{
    return RepeatedBodyOutline("Cat", count);
}

// Each unit holds two tags.
std::string ManyTagsOutline(std::size_t count)
{
    // Rounds up, so an odd count gets one tag more: 5 gives 3 units and 6 tags.
    return RepeatedBodyOutline("<b>x</b>", (count + 1) / 2);
}

std::string SameTextHeadingsOutline(std::size_t count)
{
    std::string out = ".Manual\nEvery command has its Options and its Files.\n";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string command = "command" + std::to_string(i);
        out += ".." + command + "\nSee Options and Files; the Options come first.\n...Options\nThe Options of " +
               command + ", read from its Files.\n...Files\nNone.\n";
    }
    return out;
}

std::string ManyEqualHeadingsOutline(std::size_t count)
{
    std::string out = ".Stress\n";
    for (std::size_t i = 0; i < count; ++i) {
        switch (i % 3) {
        case 0: out += "..Same\n"; break;
        // i = 1 gives "Same-2", i = 4 gives "Same-3".
        case 1: out += "..Same-" + std::to_string(i / 3 + 2) + "\n"; break;
        default: out += "..SAME\n"; break;
        }
    }
    return out;
}

} // namespace quillmere
