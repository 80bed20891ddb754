#include "outline/reader.h"

#include "outline/file_error.h"
#include "outline/line_reader.h"
#include "platform/paths.h"
#include "platform/work_pool.h"

#include <atomic>
#include <new>
#include <vector>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Whether the texts of all items are UTF-8, checked on the pool's threads. The items hold every line from the first
// heading on as it was read, less the ASCII dots of the headings, so this tells whether those lines are UTF-8.
bool TextsAreUtf8(const COutline& outline, CWorkPool& pool)
{
    std::vector<const COutlineItem*> items;
    items.reserve(outline.m_items.size());
    for (const COutlineItem* item : outline.m_items) items.push_back(item);
    std::atomic<bool> valid{true};
    pool.RunInChunks(items.size(), 4096, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end && valid.load(std::memory_order_relaxed); ++i)
            if (!IsValidUtf8(items[i]->m_strText)) valid.store(false, std::memory_order_relaxed);
    });
    return valid.load();
}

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
        bool utf8 = true;
        CString lines;
        // A heading line comes alone; the body lines between two headings come in runs, each of which reads as one
        // line holding their line ends, which makes the same text items.
        while (file.ReadRun(lines, '.')) {
            // Line ends are ASCII, so the file is UTF-8 exactly when each of its lines is. The lines before the
            // first heading are dropped by the reader, so they are checked here; the others are kept in the items.
            if (mode == EncodingMode::Auto && utf8 && !outline.m_bLoaded) utf8 = IsValidUtf8(lines);
            reader.ReadLine(lines);
        }
        if (mode == EncodingMode::Auto && utf8) utf8 = TextsAreUtf8(outline, pool);
        if (!utf8) outline.m_codePage = CodePage::Cp932;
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
        m_outline.m_bLoaded = true;
    } else if (m_nReadState == READ_BODY) {
        ReadBody(line);
    }
}

void COutlineReader::ReadHeading(const CString& line)
{
    m_nReadState = READ_HEADING;

    // Every leading dot counts; a line of dots only keeps its last dot as its text, so no heading text is empty.
    const std::string& s = line.str();
    std::size_t dots = s.find_first_not_of('.');
    if (dots == std::string::npos) dots = s.size();
    const int depth = static_cast<int>(dots);
    CString text(dots == s.size() ? std::string_view(".") : std::string_view(s).substr(dots));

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
    COutlineItem& last = *m_outline.m_items.back();
    if (last.m_nKind == ITEM_TEXT) {
        last.m_strText += line;
        last.m_strText += "\n";
        return;
    }
    COutlineItem& item = m_outline.m_items.Append();
    item.m_nKind = ITEM_TEXT;
    item.m_nId = m_outline.NextId();
    item.m_nParentId = m_levelStack.back();
    std::string& text = item.m_strText.str();
    text.reserve(line.str().size() + 1);
    text += line.str();
    text += '\n';
}
