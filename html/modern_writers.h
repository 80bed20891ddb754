#pragma once

#include "html/modern_site.h"
#include "html/page_sink.h"
#include "html/search_index.h"
#include "html/search_index_files.h"
#include "outline/outline.h"
#include "quillmere/options.h"

namespace quillmere {

// The pages of the modern layout, written from an outline whose passes have run and whose items carry their page
// names, and from the site worked out once from it (BuildModernSite). As in the frameset layout, a page that cannot
// be opened is skipped, a content page that cannot be opened ends the content pages, and a write error is thrown
// (CFileException) and ends the export.

// Every file of the site, in this order: the start page, the content pages, the plain tree page, the tree script
// and its files of headings, the search index and the default style sheet. The search index is made on the pool
// once the pages before it are written, so that what they held is free for it.
void WriteModernSite(const COutline& outline, const ExportOptions& options, CWorkPool& pool, CPageSink& sink);

// The start page, under the frameset page's name: it sends the browser on to the first content page, or, by the
// tree script, to the heading that an old frameset address ("…index.html#000007") or an id names.
void WriteModernStart(const CModernSite& site, CPageSink& sink);
// The content pages: each a complete document with the sidebar, its items in outline order.
void WriteModernContents(const COutline& outline, const CModernSite& site, CPageSink& sink);
// The plain tree page, for browsers without script: every heading as one nested list of links.
void WriteModernTree(const CModernSite& site, CPageSink& sink);
// The tree script: the shared sidebar code applied to the site's tree as every page needs it at once, the depth of
// each heading and the pages and files it is on, written once for all pages.
void WriteTreeScript(const CModernSite& site, CPageSink& sink);
// The files of the tree's headings, which the tree script loads as it needs them: of each heading its numeric
// anchor, id and text. Like the content pages, and like the search index's files of terms and texts, they are
// written as a run that ends at a file that cannot be created.
void WriteTreeFiles(const CModernSite& site, CPageSink& sink);
// Writes the search index's files as search makes them.
void WriteSearchFiles(const CModernSite& site, CSearchIndexFiles& search, CPageSink& sink);

// The default style sheet under the given name: the modern layout's own, and the linked style sheet that the
// frameset layout writes on request.
void WriteStyleSheet(const CString& name, CPageSink& sink);

} // namespace quillmere
