#pragma once

#include "html/page_urls.h"
#include "outline/export_options.h"
#include "outline/outline.h"
#include "outline/parent_climb.h"

#include <cstddef>
#include <string>
#include <vector>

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
