#pragma once

#include "html/page_sink.h"
#include "html/tree_text.h"
#include "outline/outline.h"
#include "quillmere/options.h"

#include <string>
#include <vector>

namespace quillmere {

// The three kinds of page, written from an outline whose passes have run and whose items carry their page names.
// A page that cannot be opened is skipped; a content page that cannot be opened ends the content pages. A write
// error is thrown (CFileException) and ends the export.

// The frameset page: the tree on the left, the first content page on the right.
void WriteIndex(const COutline& outline, CPageSink& sink);
// The content page or pages, every item on the page its name says.
void WriteContents(const COutline& outline, const ExportOptions& options, CPageSink& sink);
// The tree page: one link per heading, nested as the outline is. Its text is begun ahead (CTreeAheadTask); WriteTree
// writes it and makes the rest.
void WriteTree(const COutline& outline, CTreeAheadTask& text, CPageSink& sink);

} // namespace quillmere
