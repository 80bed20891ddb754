#pragma once

#include "html/page_urls.h"
#include "outline/outline.h"
#include "outline/parent_climb.h"
#include "platform/work_pool.h"
#include "quillmere/options.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

// Makes the tree page's text in order, one piece of about 64 KB at a time: the page head, one link per heading,
// nested as the outline is, and the page foot.
class CTreeText {
public:
    CTreeText(const COutline& outline, const ExportOptions& options);

    bool Done() const { return m_done; }
    // The next piece; the last one ends with the page foot.
    std::string NextPiece();

private:
    const COutline* m_outline;
    const ExportOptions* m_options;
    CPageUrls m_urls;
    // Every level of the climb below the first is one open "<ul>".
    CParentClimb m_climb;
    std::size_t m_next = 0; // the heading the next piece begins with
    bool m_done = false;
};

// The tree page's text as far as it was made ahead, while the content pages were written, and the maker of the rest.
struct CTreeAhead {
    std::vector<std::string> pieces;
    CTreeText rest;
};

// The tree page's text, begun on the pool while the content pages are written: made in pieces and up to a bound,
// from the outline alone, so that the writers may only read the outline meanwhile.
class CTreeAheadTask {
public:
    CTreeAheadTask(const COutline& outline, const ExportOptions& options, CWorkPool& pool);
    // A text not taken is not made, unless its making has begun.
    ~CTreeAheadTask();
    CTreeAheadTask(const CTreeAheadTask&) = delete;
    CTreeAheadTask& operator=(const CTreeAheadTask&) = delete;

    // The text made ahead, once it is made; on the calling thread when no thread of the pool has begun it.
    CTreeAhead Take();

private:
    std::atomic<bool> m_wanted{true};
    std::optional<CTreeAhead> m_ahead;
    CTaskGroup m_task; // last, so that it waits for the task before the text goes
};

} // namespace quillmere
