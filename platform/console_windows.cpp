/*
 * Takes the arguments from the UTF-16 command line, and routes std::cout and std::cerr to a
 * console as UTF-16. CConsoleText's constructor swaps the buffer of a stream that goes to a
 * console for a CConsoleBuffer, and its destructor swaps the old one back. Bytes pass through
 * m_pending, where an incomplete last character stays until more arrive.
 */
#include "platform/console.h"

#include "platform/win32.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <streambuf>

#include <shellapi.h>

namespace {

// The length of text without the UTF-8 character at its end when that one lacks bytes.
std::size_t CompleteLength(std::string_view text)
{
    std::size_t start = text.size(); // then the index after the last byte that begins a character
    // Steps back over at most three continuation bytes, the most a character has. In "a\xE2\x82"
    // it passes \x82 and stops at \xE2, which needs 3 bytes and has 2, so the result is 1.
    while (start > 0 && text.size() - start < 3 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    // Continuation bytes without a lead will never become complete, so they are not held back.
    if (start == 0) return text.size();
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t needs = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.size() - (start - 1) < needs ? start - 1 : text.size();
}

// Writes UTF-8 to a console as UTF-16 characters. A character split between two writes waits for its rest.
class CConsoleBuffer : public std::streambuf {
public:
    explicit CConsoleBuffer(HANDLE console) : m_console(console) {}

protected:
    int_type overflow(int_type c) override
    {
        // A call with eof carries no character; not_eof reports success without writing.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        // The buffer has no put area, so single characters arrive here and take the same path as
        // longer text.
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        m_pending.append(bytes, static_cast<std::size_t>(count));
        return Flush() ? count : 0;
    }
    int sync() override { return Flush() ? 0 : -1; }

private:
    // Writes the whole characters pending.
    bool Flush()
    {
        const std::size_t whole = CompleteLength(m_pending);
        const std::wstring text = Widen(std::string_view(m_pending).substr(0, whole));
        // Erased before the write, so that a failed write does not send the same characters again
        // with the next one.
        m_pending.erase(0, whole);
        for (std::size_t at = 0; at < text.size();) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - at, 8192));
            if (!WriteConsoleW(m_console, text.data() + at, chunk, &written, nullptr) || written == 0) return false;
            // The console may take fewer units than offered, so the position moves by what was
            // written.
            at += written;
        }
        return true;
    }

    HANDLE m_console;
    std::string m_pending;
};

} // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) arguments.push_back(Narrow(wide[i]));
    // The array and its strings are one block, freed by a single call once all are copied.
    LocalFree(wide);
    return arguments;
}

struct CConsoleText::Streams {
    struct Stream {
        std::ostream& stream;
        std::unique_ptr<CConsoleBuffer> console; // set while the stream writes to a console
        std::streambuf* before = nullptr;
    };
    Stream out{std::cout, nullptr, nullptr};
    Stream err{std::cerr, nullptr, nullptr};
};

CConsoleText::CConsoleText() : m_streams(std::make_unique<Streams>())
{
    const auto take = [](Streams::Stream& stream, DWORD which, FILE* file) {
        const HANDLE handle = GetStdHandle(which);
        DWORD mode = 0;
        // GetConsoleMode succeeds only for a console, so a file or a pipe takes the other branch.
        if (handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode)) {
            stream.console = std::make_unique<CConsoleBuffer>(handle);
            stream.before = stream.stream.rdbuf(stream.console.get());
        } else {
            // Text mode would turn each "\n" into CR LF.
            _setmode(_fileno(file), _O_BINARY);
        }
    };
    take(m_streams->out, STD_OUTPUT_HANDLE, stdout);
    take(m_streams->err, STD_ERROR_HANDLE, stderr);
}

CConsoleText::~CConsoleText()
{
    for (Streams::Stream* stream : {&m_streams->out, &m_streams->err}) {
        // Flushed while the console buffer is still in place; it is destroyed with m_streams after
        // this body.
        stream->stream.flush();
        if (stream->console) stream->stream.rdbuf(stream->before);
    }
}
