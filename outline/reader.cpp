#include "outline/reader.h"

#include "outline/file_error.h"
#include "outline/line_reader.h"
#include "platform/paths.h"
#include "platform/work_pool.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace quillmere {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Pieces of the file in hand at most per thread of the pool, and in all: enough that the threads never wait for the
// next one, few enough that the bytes held stay a few megabytes and that their room is read into again soon.
constexpr std::size_t kPieceSize = 1 << 18;
constexpr std::size_t kPiecesPerThread = 2;
constexpr std::size_t kMostPiecesInHand = 8;

// A piece of the file, taken apart on the pool into its heading lines and runs of body lines, and checked for
// UTF-8 there.
struct CReadPiece {
    std::string bytes; // once taken apart, only their room is of use
    std::vector<CLineRun> runs;
    bool utf8 = true;
    std::exception_ptr error;
    std::atomic<bool> taken{false}; // taken apart: runs, utf8 and error are set
};

struct Reading {
    LoadResult result;
    // The file holds a CR and no LF: read again with CR as the line end.
    bool readAgain = false;
};

// Nothing of a file that failed while being read is kept.
Reading Failed(const CString& path, CFileFailure failure, COutline& outline)
{
    outline = COutline{};
    outline.m_strSourcePath = path;
    Reading reading;
    reading.result.status = LoadResult::Status::ReadError;
    reading.result.failure = std::move(failure);
    return reading;
}

Reading ReadAs(IFileSystem& fileSystem, CWorkPool& pool, const CString& path, EncodingMode mode, LineEnd lineEnd,
               COutline& outline)
{
    outline = COutline{};
    outline.m_strSourcePath = path;
    outline.m_codePage = mode == EncodingMode::Cp932 ? CodePage::Cp932 : CodePage::Utf8;
    outline.m_strDir = CString(DirectoryOf(path.str()));

    Reading reading;
    CLineReader file(fileSystem, lineEnd);
    std::string reason;
    if (!file.Open(path.str(), reason)) {
        reading.result.failure = CFileFailure{path.str(), reason};
        return reading;
    }
    try {
        // A UTF-8 byte-order mark begins no CP932 text, so it is dropped whatever the code page turns out to be.
        file.SkipPrefix(kUtf8Bom);
        COutlineReader reader(outline);
        // Line ends are ASCII and no piece cuts a line, so the file is UTF-8 exactly when each piece is. The lines
        // before the first heading, which the reader drops, are checked with the others.
        const bool checkUtf8 = mode == EncodingMode::Auto;
        std::atomic<bool> utf8{true};
        const char lineEnd = file.LineEndByte();
        // The pieces outlive the tasks that take them apart, which the group waits for first.
        std::deque<std::unique_ptr<CReadPiece>> pieces;
        std::vector<std::string> spare;
        CTaskGroup tasks(pool);
        // The pieces in hand are taken in file order by the reader as soon as each is taken apart.
        const auto takeFirst = [&] {
            CReadPiece& first = *pieces.front();
            tasks.HelpUntil([&first] { return first.taken.load(std::memory_order_acquire); });
            if (first.error) std::rethrow_exception(first.error);
            if (!first.utf8) utf8.store(false, std::memory_order_relaxed);
            for (const CLineRun& run : first.runs) reader.ReadRun(run, lineEnd);
            // Its bytes' room is read into again: fresh memory would cost the system a fault per page.
            spare.push_back(std::move(first.bytes));
            pieces.pop_front();
        };
        const std::size_t mostInHand = std::min(kPiecesPerThread * pool.Threads() + 1, kMostPiecesInHand);
        for (;;) {
            auto piece = std::make_unique<CReadPiece>();
            if (!spare.empty()) {
                piece->bytes = std::move(spare.back());
                spare.pop_back();
            }
            if (!file.ReadPiece(piece->bytes, kPieceSize)) break;
            CReadPiece& taken = *piece;
            pieces.push_back(std::move(piece));
            tasks.Submit([&taken, &utf8, checkUtf8, lineEnd] {
                try {
                    taken.runs = LineRunsOf(taken.bytes, lineEnd);
                    if (checkUtf8 && utf8.load(std::memory_order_relaxed)) taken.utf8 = IsValidUtf8(taken.bytes);
                } catch (...) {
                    taken.error = std::current_exception();
                }
                taken.taken.store(true, std::memory_order_release);
            });
            if (pieces.size() >= mostInHand) takeFirst();
        }
        while (!pieces.empty()) takeFirst();
        if (checkUtf8 && !utf8.load()) outline.m_codePage = CodePage::Cp932;
        reading.readAgain = file.HoldsCrWithoutLf();
    } catch (const CFileException& e) {
        return Failed(path, {e.Path(), e.Reason()}, outline);
    } catch (const std::bad_alloc&) {
        // What was read is dropped before the report is made, which gives back the memory the report needs.
        outline = COutline{};
        return Failed(path, {path.str(), kOutOfMemory}, outline);
    }
    if (outline.m_bLoaded) reading.result.status = LoadResult::Status::Loaded;
    return reading;
}

} // namespace

LoadResult LoadOutline(IFileSystem& fileSystem, CWorkPool& pool, const CString& path, EncodingMode mode,
                       COutline& outline)
{
    // Reading lines does not depend on the code page, so "auto" reads once while checking that the bytes are UTF-8.
    // Whether the lines end with CR is known only at the end of the file, which is then read again.
    Reading reading = ReadAs(fileSystem, pool, path, mode, LineEnd::Lf, outline);
    if (reading.readAgain) reading = ReadAs(fileSystem, pool, path, mode, LineEnd::Cr, outline);
    return reading.result;
}

void COutlineReader::ReadLine(const CString& line)
{
    if (!line.IsEmpty() && line[0] == '.') {
        ReadHeading(line);
    } else if (m_nReadState == READ_BODY) {
        ReadBody(line);
    }
}

void COutlineReader::ReadRun(const CLineRun& run, char lineEnd)
{
    if (run.depth > 0)
        ReadHeading(run.depth, CString(std::string(run.text)));
    else if (m_nReadState == READ_BODY)
        ReadBodyText(BodyTextOf(run, lineEnd));
}

void COutlineReader::ReadHeading(const CString& line)
{
    const CLineRun heading = HeadingOf(line.str());
    ReadHeading(heading.depth, CString(std::string(heading.text)));
}

void COutlineReader::ReadHeading(int depth, CString text)
{
    m_nReadState = READ_HEADING;
    m_outline.m_bLoaded = true;

    COutlineItem& item = m_outline.m_items.Append();
    // A first heading with more than one dot has no heading above it; it is taken as the root.
    if (depth == 1 || m_levelStack.empty()) {
        item.m_nId = 0;
        item.m_nParentId = -1;
        item.m_nLevel = 1;
        m_outline.m_strBaseName = text;
        m_levelStack.push_back(0);
        m_outline.m_nLastId = 0;
    } else {
        const int n = static_cast<int>(m_levelStack.size());
        const int id = m_outline.NextId();
        item.m_nId = id;
        item.m_nLevel = depth;
        if (depth == n) {
            m_levelStack[static_cast<std::size_t>(n - 1)] = id;
            item.m_nParentId = m_levelStack[static_cast<std::size_t>(n - 2)];
        } else if (depth > n) {
            item.m_nParentId = m_levelStack.back();
            m_levelStack.resize(static_cast<std::size_t>(depth), id);
        } else {
            m_levelStack.resize(static_cast<std::size_t>(depth));
            m_levelStack[static_cast<std::size_t>(depth - 1)] = id;
            item.m_nParentId = m_levelStack[static_cast<std::size_t>(depth - 2)];
        }
    }
    item.m_nKind = ITEM_HEADING;
    item.m_strText = std::move(text);
    m_outline.m_headings.push_back(&item);

    m_nReadState = READ_BODY;
}

void COutlineReader::ReadBody(const CString& line)
{
    std::string text;
    text.reserve(line.str().size() + 1);
    text += line.str();
    text += '\n';
    ReadBodyText(std::move(text));
}

void COutlineReader::ReadBodyText(std::string text)
{
    COutlineItem& last = *m_outline.m_items.back();
    if (last.m_nKind == ITEM_TEXT) {
        last.m_strText += text;
        return;
    }
    COutlineItem& item = m_outline.m_items.Append();
    item.m_nKind = ITEM_TEXT;
    item.m_nId = m_outline.NextId();
    item.m_nParentId = m_levelStack.back();
    item.m_strText = CString(std::move(text));
}

} // namespace quillmere
