#pragma once

#include "outline/outline.h"

// Replaces every occurrence of pattern, one byte that is never the trail byte of a double-byte character, in the
// item's text; the replacement is never searched again.
void ReplaceAll(COutlineItem& item, const CString& pattern, const CString& replacement);

// The three passes that turn the texts into HTML, once per load: each does nothing once the outline is escaped.
// TextToHtml does all three in one pass over each item's text, runs of items on the pool's threads.
void TextToHtml(COutline& outline);
// Escapes "&", "\"", "<" and ">" in headings and text items.
void EscapeText(COutline& outline);
// Puts "<br>" before every line end of the text items.
void BreakLines(COutline& outline);
// Opens a paragraph after each heading and closes it before the next heading and at the end.
void MarkParagraphs(COutline& outline);
