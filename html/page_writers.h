#pragma once

#include "html/page_sink.h"
#include "html/tree_text.h"
#include "outline/export_options.h"
#include "outline/outline.h"

#include <future>
#include <string>
#include <vector>

// The three kinds of page, written from an outline whose passes have run and whose items carry their page names.
// A page that cannot be opened is skipped; a content page that cannot be opened ends the content pages. A write
// error is thrown (CFileException) and ends the export.

// The frameset page: the tree on the left, the first content page on the right.
void WriteIndex(const COutline& outline, CPageSink& sink);
// The content page or pages, every item on the page its name says.
void WriteContents(const COutline& outline, const ExportOptions& options, CPageSink& sink);
// The tree page: one link per heading, nested as the outline is. StartTree makes its text on a thread of its own,
// which reads the outline only, while the content pages are written, in pieces and up to a bound; WriteTree writes
// it and makes the rest.
std::future<CTreeAhead> StartTree(const COutline& outline, const ExportOptions& options);
void WriteTree(const COutline& outline, std::future<CTreeAhead>& text, CPageSink& sink);
