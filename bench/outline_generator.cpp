#include "bench/outline_generator.h"

#include "bench/random.h"
#include "bench/vocabulary.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace quillmere {

namespace {

constexpr std::string_view kRootText = "総合リファレンス Reference";
constexpr int kDeepest = 5;

template <typename T>
void Shuffle(std::vector<T>& items, Random& random)
{
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random.Below(i)]);
}

// The single nouns come first, so most compound texts contain a shorter heading text ("Cat food", "Cat"); the
// compounds are drawn at random after them.
std::vector<std::string> DistinctTexts(std::size_t count, Random& random)
{
    using namespace vocabulary;
    std::vector<std::string> texts;
    std::unordered_set<std::string> seen;
    const auto add = [&](std::string text) {
        if (seen.insert(text).second) texts.push_back(std::move(text));
    };
    for (std::string_view noun : AsciiNouns()) add(std::string(noun));
    for (std::string_view noun : JapaneseNouns()) add(std::string(noun));
    Shuffle(texts, random);
    const std::size_t possible = texts.size() + AsciiNouns().size() * AsciiSuffixes().size() +
                                 JapaneseNouns().size() * JapaneseSuffixes().size();
    count = std::min(count, possible);
    while (texts.size() < count) {
        if (random.Percent(60))
            add(std::string(random.Pick(AsciiNouns())) + " " + std::string(random.Pick(AsciiSuffixes())));
        else
            add(std::string(random.Pick(JapaneseNouns())) + std::string(random.Pick(JapaneseSuffixes())));
    }
    texts.resize(count);
    return texts;
}

// Every distinct text heads at least one heading; the other headings repeat texts at random.
std::vector<const std::string*> HeadingTexts(const std::vector<std::string>& pool, std::size_t count, Random& random)
{
    std::vector<const std::string*> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) texts.push_back(&pool[i < pool.size() ? i : random.Below(pool.size())]);
    Shuffle(texts, random);
    return texts;
}

// Mostly stays or goes one level deeper; now and then climbs back to a random shallower level.
int NextDepth(int previous, Random& random)
{
    if (previous < 2) return 2;
    const std::size_t r = random.Below(10);
    if (r < 3 && previous < kDeepest) return previous + 1;
    if (r < 7) return previous;
    return 2 + static_cast<int>(random.Below(static_cast<std::size_t>(previous - 1)));
}

void AppendMention(std::string& out, std::string_view sentence, std::string_view heading)
{
    const std::size_t slot = sentence.find("{}");
    out += sentence.substr(0, slot);
    out += heading;
    out += sentence.substr(slot + 2);
}

void AppendSentence(std::string& out, const std::vector<std::string>& headings, Random& random)
{
    using namespace vocabulary;
    const bool japanese = random.Percent(50);
    const std::size_t kind = random.Below(100);
    if (kind < 4) {
        out += random.Pick(SpecialCharacterSentences());
    } else if (kind < 6) {
        out += random.Pick(TaggedSentences());
    } else if (kind < 30) {
        const std::string& heading = headings[random.Below(headings.size())];
        AppendMention(out, random.Pick(japanese ? JapaneseMentionSentences() : AsciiMentionSentences()), heading);
    } else {
        out += random.Pick(japanese ? JapaneseSentences() : AsciiSentences());
    }
}

// Lines of one to three sentences, with an empty line between paragraphs now and then.
void AppendBody(std::string& out, std::size_t bytes, const std::vector<std::string>& headings, Random& random)
{
    const std::size_t end = out.size() + bytes;
    while (out.size() < end) {
        const std::size_t sentences = 1 + random.Below(3);
        for (std::size_t i = 0; i < sentences; ++i) {
            if (i > 0) out += ' ';
            AppendSentence(out, headings, random);
        }
        out += '\n';
        if (random.Percent(15)) out += '\n';
    }
}

} // namespace

std::string GenerateOutline(const OutlineShape& shape)
{
    Random random(shape.seed);
    const std::size_t headings =
        std::max<std::size_t>(2, shape.headings != 0 ? shape.headings : shape.bytes / kBytesPerHeading);
    const std::size_t distinct = std::min(
        shape.distinctTexts != 0 ? shape.distinctTexts : std::clamp<std::size_t>(headings / 5, 1, kMaxDistinctTexts),
        headings - 1);
    const std::vector<std::string> pool = DistinctTexts(distinct, random);
    const std::vector<const std::string*> texts = HeadingTexts(pool, headings - 1, random);

    std::string out;
    out.reserve(shape.bytes + 4096);
    out += '.';
    out += kRootText;
    out += '\n';
    AppendBody(out, shape.bytes / headings, pool, random);
    int depth = 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        depth = NextDepth(depth, random);
        out.append(static_cast<std::size_t>(depth), '.');
        out += *texts[i];
        out += '\n';
        // Each body gets its share of what is left, varied by up to half, so the outline ends near its size.
        const std::size_t left = shape.bytes > out.size() ? shape.bytes - out.size() : 0;
        const std::size_t share = left / (texts.size() - i);
        const bool last = i + 1 == texts.size();
        AppendBody(out, last ? left : share * (50 + random.Below(101)) / 100, pool, random);
    }
    return out;
}

} // namespace quillmere
