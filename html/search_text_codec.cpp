#include "html/search_text_codec.h"

#include "html/script_numbers.h"
#include "html/search_fold.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr char kSwitch = '~';
constexpr std::size_t kDigits = kNumberDigits.size();
constexpr std::size_t kMostNumbered = kDigits * kDigits;
// ASCII characters between two characters from outside ASCII are numbered too when there are at most this many, so
// that a space or a digit in Japanese text costs no switch.
constexpr std::size_t kShortGap = 2;

bool Ascii(char32_t c)
{
    return c < 0x80 && c != kSwitch;
}

// Whether text[i] is written from the alphabet: every character outside ASCII and "~", and the ASCII characters of
// a short run between two of them.
class CNumberedRuns {
public:
    explicit CNumberedRuns(const std::u32string& text) : m_text(text) {}

    bool Numbered(std::size_t i)
    {
        if (!Ascii(m_text[i])) return true;
        if (i >= m_runEnd) {
            m_runBegin = i;
            m_runEnd = i;
            while (m_runEnd < m_text.size() && Ascii(m_text[m_runEnd])) ++m_runEnd;
        }
        return m_runBegin > 0 && m_runEnd < m_text.size() && m_runEnd - m_runBegin <= kShortGap;
    }

private:
    const std::u32string& m_text;
    std::size_t m_runBegin = 0;
    std::size_t m_runEnd = 0; // the run of ASCII characters [begin, end) that the last one asked about is in
};

} // namespace

CCodedTexts CodeTexts(const std::vector<std::u32string>& texts)
{
    std::unordered_map<char32_t, std::size_t> counts;
    for (const std::u32string& text : texts) {
        CNumberedRuns runs(text);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (runs.Numbered(i)) ++counts[text[i]];
    }
    std::vector<std::pair<char32_t, std::size_t>> byCount(counts.begin(), counts.end());
    // "~" comes first whatever its count, so that it is always numbered: written plain it would switch.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        if ((a.first == kSwitch) != (b.first == kSwitch)) return a.first == kSwitch;
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    CCodedTexts coded;
    const std::size_t n = std::min(byCount.size(), kMostNumbered);
    // The most single digits that leave enough first digits of two for the rest.
    coded.singles = n <= kDigits ? n : (kMostNumbered - n) / (kDigits - 1);
    std::unordered_map<char32_t, std::size_t> number;
    number.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        coded.alphabet += byCount[i].first;
        number.emplace(byCount[i].first, i);
    }

    coded.texts.reserve(texts.size());
    for (const std::u32string& text : texts) {
        std::string out;
        out.reserve(text.size() + text.size() / 2);
        CNumberedRuns runs(text);
        bool digits = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            const auto it = runs.Numbered(i) ? number.find(c) : number.end();
            const bool numbered = it != number.end();
            if (numbered != digits) {
                out += kSwitch;
                digits = numbered;
            }
            if (!numbered) {
                AppendUtf8(out, c);
            } else if (it->second < coded.singles) {
                out += kNumberDigits[it->second];
            } else {
                const std::size_t rest = it->second - coded.singles;
                out += kNumberDigits[coded.singles + rest / kDigits];
                out += kNumberDigits[rest % kDigits];
            }
        }
        coded.texts.push_back(std::move(out));
    }
    return coded;
}
