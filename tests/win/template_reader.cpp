/*
 * Decodes a binary dialog template by walking a cursor over its 16-bit words. The first two words
 * decide between the plain and the extended layout, which differ in field order and width, and
 * that choice steers the header and every control. Fields have no offsets of their own, so each
 * must be read or skipped in exact order; one missed word shifts all that follow. Reads are
 * bounds-checked and throw at the end of the span.
 */
#include "tests/win/template_reader.h"

#include <stdexcept>

namespace quillmere {

namespace {

class CWordReader {
public:
    explicit CWordReader(std::span<const WORD> words) : m_words(words) {}

    WORD Word() { return m_words[Next()]; }
    DWORD DoubleWord()
    {
        // The low word comes first. It is read in its own statement because the operands of | have
        // no fixed order: 0x0001 then 0x5001 must give 0x50010001.
        const DWORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    // Coordinates are signed 16-bit values: 0xFFFF becomes -1, not 65535.
    int Signed() { return static_cast<short>(Word()); }
    std::wstring String()
    {
        std::wstring text;
        for (WORD c = Word(); c != 0; c = Word()) text += static_cast<wchar_t>(c);
        return text;
    }
    // The first word tells the form: 0 is an empty field, 0xFFFF announces a number, anything else
    // already is the string's first character. Hence the peek before consuming. The words 0xFFFF,
    // 0x0080 give ordinal 128.
    NameOrOrdinal Field()
    {
        if (Peek() == 0) {
            Next();
            return {};
        }
        if (Peek() == 0xFFFF) {
            Next();
            return {{}, Word()};
        }
        return {String(), -1};
    }
    // Moves without a check; going past the end shows at the next read, which throws.
    void Skip(std::size_t count) { m_at += count; }
    // Records begin on a 32-bit boundary.
    void Align() { m_at += m_at % 2; }

private:
    WORD Peek() const
    {
        if (m_at >= m_words.size()) throw std::out_of_range("the dialog template ends early");
        return m_words[m_at];
    }
    std::size_t Next()
    {
        if (m_at >= m_words.size()) throw std::out_of_range("the dialog template ends early");
        return m_at++;
    }

    std::span<const WORD> m_words;
    std::size_t m_at = 0;
};

} // namespace

ReadDialog ReadDialogTemplate(std::span<const WORD> words)
{
    CWordReader in(words);
    ReadDialog dialog{};
    dialog.extended = words.size() >= 2 && words[0] == 1 && words[1] == 0xFFFF;
    if (dialog.extended) {
        in.Skip(4); // the version, the signature and the help id
        dialog.exStyle = in.DoubleWord();
        dialog.style = in.DoubleWord();
    } else {
        dialog.style = in.DoubleWord();
        dialog.exStyle = in.DoubleWord();
    }
    const WORD count = in.Word();
    dialog.x = in.Signed();
    dialog.y = in.Signed();
    dialog.cx = in.Signed();
    dialog.cy = in.Signed();
    in.Field(); // the menu
    in.Field(); // the window class
    dialog.caption = in.String();
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.pointSize = in.Word();
        if (dialog.extended) in.Skip(2); // the weight, the italic and character set bytes
        dialog.face = in.String();
    }
    for (WORD i = 0; i < count; ++i) {
        in.Align();
        ReadControl control{};
        if (dialog.extended) {
            in.Skip(2); // the help id
            control.exStyle = in.DoubleWord();
            control.style = in.DoubleWord();
        } else {
            control.style = in.DoubleWord();
            control.exStyle = in.DoubleWord();
        }
        control.x = in.Signed();
        control.y = in.Signed();
        control.cx = in.Signed();
        control.cy = in.Signed();
        // The id has 32 bits in the extended layout and 16 in the plain one. Sign extension makes
        // 0xFFFF come out as -1, the same as 0xFFFFFFFF.
        control.id = dialog.extended ? static_cast<int>(in.DoubleWord()) : static_cast<short>(in.Word());
        control.windowClass = in.Field();
        control.text = in.Field();
        const WORD extra = in.Word();
        // The creation data is counted in bytes, so it is rounded up to words: 3 bytes skip 2.
        in.Skip((extra + 1) / 2);
        dialog.controls.push_back(control);
    }
    return dialog;
}

std::vector<WORD> HiddenCopy(std::span<const WORD> words)
{
    // Works on a copy, leaving the caller's words as they were. Clearing the visible bit turns
    // 0x90C8 into 0x80C8; fewer than eight words come back unchanged.
    std::vector<WORD> copy(words.begin(), words.end());
    // The high half of the style, after the version, the signature, the help id, the extended style and the low half.
    if (copy.size() > 7) copy[7] &= static_cast<WORD>(~(WS_VISIBLE >> 16));
    return copy;
}

} // namespace quillmere
