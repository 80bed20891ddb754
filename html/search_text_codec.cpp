#include "html/search_text_codec.h"

#include "html/script_numbers.h"
#include "html/search_fold.h"

#include <algorithm>

namespace quillmere {

namespace {

constexpr char kSwitch = '~';
constexpr std::size_t kDigits = kNumberDigits.size();
constexpr std::size_t kMostNumbered = kDigits * kDigits;
// ASCII characters between two characters from outside ASCII are numbered too when there are at most this many, so
// that a space or a digit in Japanese text costs no switch.
constexpr std::size_t kShortGap = 2;

bool Ascii(unsigned char c)
{
    return c < 0x80 && c != kSwitch;
}

// Whether the character at text[i] is written from the alphabet: every character outside ASCII and "~", and the
// ASCII characters of a short run between two of them. The characters of a run of ASCII are single bytes.
class CNumberedRuns {
public:
    explicit CNumberedRuns(std::string_view text) : m_text(text) {}

    bool Numbered(std::size_t i)
    {
        if (!Ascii(static_cast<unsigned char>(m_text[i]))) return true;
        if (i >= m_runEnd) {
            m_runBegin = i;
            m_runEnd = i;
            while (m_runEnd < m_text.size() && Ascii(static_cast<unsigned char>(m_text[m_runEnd]))) ++m_runEnd;
        }
        return m_runBegin > 0 && m_runEnd < m_text.size() && m_runEnd - m_runBegin <= kShortGap;
    }
    // After Numbered(i) of an ASCII character: the end of its run, whose characters are all alike.
    std::size_t RunEnd() const { return m_runEnd; }

private:
    std::string_view m_text;
    std::size_t m_runBegin = 0;
    std::size_t m_runEnd = 0; // the run of ASCII characters [begin, end) that the last one asked about is in
};

} // namespace

CCodedTexts CTextCoder::Code(const std::vector<std::string_view>& texts)
{
    const auto slot = [&](char32_t c) -> std::uint32_t& { return c < 0x10000 ? m_plane[c] : m_beyond[c]; };
    m_seen.clear();
    for (const std::string_view text : texts) {
        CNumberedRuns runs(text);
        for (std::size_t i = 0; i < text.size();) {
            if (!runs.Numbered(i)) {
                i = runs.RunEnd();
                continue;
            }
            const auto byte = static_cast<unsigned char>(text[i]);
            const char32_t c = byte < 0x80 ? text[i++] : NextCodePoint(text, i);
            std::uint32_t& count = slot(c);
            if (count++ == 0) m_seen.push_back(c);
        }
    }
    // "~" comes first whatever its count, so that it is always numbered: written plain it would switch.
    std::sort(m_seen.begin(), m_seen.end(), [&](char32_t a, char32_t b) {
        if ((a == kSwitch) != (b == kSwitch)) return a == kSwitch;
        const std::uint32_t ca = slot(a);
        const std::uint32_t cb = slot(b);
        return ca != cb ? ca > cb : a < b;
    });
    CCodedTexts coded;
    const std::size_t n = std::min(m_seen.size(), kMostNumbered);
    // The most single digits that leave enough first digits of two for the rest.
    coded.singles = n <= kDigits ? n : (kMostNumbered - n) / (kDigits - 1);
    coded.alphabet.assign(m_seen.begin(), m_seen.begin() + static_cast<std::ptrdiff_t>(n));
    // From here on a character's slot holds its number + 1, 0 for one that the alphabet cannot number.
    for (std::size_t i = 0; i < m_seen.size(); ++i) slot(m_seen[i]) = i < n ? static_cast<std::uint32_t>(i + 1) : 0;

    coded.texts.reserve(texts.size());
    for (const std::string_view text : texts) {
        std::string out;
        out.reserve(text.size());
        CNumberedRuns runs(text);
        bool digits = false;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t at = i;
            if (!runs.Numbered(i)) {
                // A run of ASCII written plain goes at once.
                if (digits) out += kSwitch;
                digits = false;
                i = runs.RunEnd();
                out.append(text, at, i - at);
                continue;
            }
            const auto byte = static_cast<unsigned char>(text[i]);
            const char32_t c = byte < 0x80 ? text[i++] : NextCodePoint(text, i);
            const std::uint32_t number = slot(c);
            const bool numbered = number != 0;
            if (numbered != digits) {
                out += kSwitch;
                digits = numbered;
            }
            if (!numbered) {
                out.append(text, at, i - at);
            } else if (number - 1 < coded.singles) {
                out += kNumberDigits[number - 1];
            } else {
                const std::size_t rest = number - 1 - coded.singles;
                out += kNumberDigits[coded.singles + rest / kDigits];
                out += kNumberDigits[rest % kDigits];
            }
        }
        coded.texts.push_back(std::move(out));
    }
    for (const char32_t c : m_seen) slot(c) = 0;
    m_beyond.clear();
    return coded;
}

} // namespace quillmere
