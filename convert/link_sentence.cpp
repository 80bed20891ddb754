/*
 * Cuts the sentence around a link out of the text with two scans by whole characters: one up to
 * the link, one on from its end. EndsSentence tells both where to cut, and AppendPlain then copies
 * the pieces before, in and after the link. The cursor is kept between calls and never moves back.
 */
#include "convert/link_sentence.h"

#include "outline/encoding.h"

CLinkSentence::CLinkSentence(CodePage cp, std::string_view text)
    : m_cp(cp), m_text(text),
      m_fullStops{Utf8ToCodePage(cp, "。"), Utf8ToCodePage(cp, "．"), Utf8ToCodePage(cp, "！"), Utf8ToCodePage(cp, "？")}
{
}

bool CLinkSentence::EndsSentence(std::size_t at, std::size_t length) const
{
    const char c = m_text[at];
    if (c == '\n') return true;
    // The space is required so that "3.14" does not end a sentence at its point.
    if ((c == '.' || c == '!' || c == '?') && at + 1 < m_text.size() && m_text[at + 1] == ' ') return true;
    const std::string_view character = m_text.substr(at, length);
    for (const std::string& stop : m_fullStops)
        if (character == stop) return true;
    return false;
}

void CLinkSentence::AppendPlain(std::string& out, std::size_t from, std::size_t to) const
{
    // Each call starts outside markup, so a range that began inside a tag would have the rest of
    // that tag copied as text.
    bool inMark = false;
    for (std::size_t i = from; i < to; ++i) {
        const char c = m_text[i];
        if (c == '<') inMark = true;
        if (!inMark) out += c == '\n' ? ' ' : c;
        if (c == '>') inMark = false;
    }
}

std::string CLinkSentence::Around(std::size_t begin, std::size_t end)
{
    const std::size_t reachStart = begin > kReach ? begin - kReach : 0;
    while (m_cursor < reachStart) {
        const std::size_t length = CharLength(m_cp, m_text, m_cursor);
        // Stops short rather than step past the limit: with begin at 1000 the limit is 760, and a
        // two-byte character at 759 leaves the cursor there.
        if (m_cursor + length > reachStart) break;
        m_cursor += length;
    }
    std::size_t start = m_cursor;
    bool cutBefore = start > 0;
    // Scans with its own index, since the next link's reach may start before this link. The last
    // sentence end found wins.
    for (std::size_t i = m_cursor; i < begin;) {
        const std::size_t length = CharLength(m_cp, m_text, i);
        i += length;
        if (EndsSentence(i - length, length)) {
            start = i;
            cutBefore = false;
        }
    }
    std::size_t stop = end;
    bool cutAfter = false;
    for (;;) {
        if (stop >= m_text.size()) break;
        const std::size_t length = CharLength(m_cp, m_text, stop);
        // Tested before stepping, so the line end stays out, while a full stop is taken in below.
        if (m_text[stop] == '\n') break;
        if (stop - end >= kReach) {
            cutAfter = true;
            break;
        }
        const bool last = EndsSentence(stop, length);
        stop += length;
        if (last) break;
    }
    std::string out = cutBefore ? Utf8ToCodePage(m_cp, "…") : std::string();
    AppendPlain(out, start, begin);
    out += "[[";
    AppendPlain(out, begin, end);
    out += "]]";
    AppendPlain(out, end, stop);
    if (cutAfter) out += Utf8ToCodePage(m_cp, "…");
    // Spaces the sentence begins with after the previous one's full stop say nothing.
    const std::size_t first = out.find_first_not_of(' ');
    return first == std::string::npos ? out : out.substr(first);
}
