#pragma once

#include "outline/line_reader.h"
#include "outline/outline.h"
#include "platform/file_system.h"
#include "platform/work_pool.h"
#include "quillmere/options.h"
#include "quillmere/results.h"

#include <vector>

namespace quillmere {

enum {
    READ_NONE = 0,
    READ_HEADING = 10,
    READ_BODY = 20,
};

// Turns the lines of one outline file into its items: a heading item per heading line and one text item per body.
// Lives for one reading; its state and level stack are of no use afterwards.
class COutlineReader {
public:
    explicit COutlineReader(COutline& outline) : m_outline(outline) {}

    // Takes the next line of the file: a heading line, a body line, or a line before the first heading (ignored).
    void ReadLine(const CString& line);
    // Takes the next heading line or run of body lines of the file, whose lines end with lineEnd.
    void ReadRun(const CLineRun& run, char lineEnd);
    void ReadHeading(const CString& line);
    // A heading line of depth dots, whose text follows them.
    void ReadHeading(int depth, CString text);
    void ReadBody(const CString& line);
    // Body lines, each with its "\n".
    void ReadBodyText(std::string text);

    const std::vector<int>& LevelStack() const { return m_levelStack; }

private:
    COutline& m_outline;
    int m_nReadState = READ_NONE;
    // One id per depth: the latest heading read at that depth, or the deeper heading that jumped over it.
    std::vector<int> m_levelStack;
};

// Replaces outline with the outline read from path. A leading UTF-8 byte-order mark is dropped in either code page;
// lines end with LF (a CR before it dropped), or with CR in a file that has CR and no LF. A file that cannot be
// opened or holds no heading line leaves outline empty; so does a read error, which is reported, after which
// nothing of the file is kept.
LoadResult LoadOutline(IFileSystem& fileSystem, CWorkPool& pool, const CString& path, EncodingMode mode,
                       COutline& outline);

} // namespace quillmere
