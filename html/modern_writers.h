#pragma once

#include "html/modern_site.h"
#include "html/page_sink.h"
#include "outline/outline.h"
#include "quillmere/options.h"

// The pages of the modern layout, written from an outline whose passes have run and whose items carry their page
// names, and from the site worked out once from it (BuildModernSite). As in the frameset layout, a page that cannot
// be opened is skipped, a content page that cannot be opened ends the content pages, and a write error is thrown
// (CFileException) and ends the export.

// Every file of the site, in this order: the start page, the content pages, the plain tree page, the tree script
// and the default style sheet.
void WriteModernSite(const COutline& outline, const ExportOptions& options, CPageSink& sink);

// The start page, under the frameset page's name: it sends the browser on to the first content page, or, by the
// tree script, to the heading that an old frameset address ("…index.html#000007") or an id names.
void WriteModernStart(const CModernSite& site, CPageSink& sink);
// The content pages: each a complete document with the sidebar, its items in outline order.
void WriteModernContents(const COutline& outline, const CModernSite& site, CPageSink& sink);
// The plain tree page, for browsers without script: every heading as one nested list of links.
void WriteModernTree(const CModernSite& site, CPageSink& sink);
// The tree script: the shared sidebar code applied to the site's tree, written once for all pages.
void WriteTreeScript(const CModernSite& site, CPageSink& sink);

// The default style sheet under the given name: the modern layout's own, and the linked style sheet that the
// frameset layout writes on request.
void WriteStyleSheet(const CString& name, CPageSink& sink);
