#pragma once

#include "outline/outline.h"
#include "platform/work_pool.h"

namespace quillmere {

// The three passes that turn the texts into HTML, once per load: each does nothing once the outline is escaped.
// TextToHtml does all three in one pass over each item's text, runs of items on the pool's threads.
void TextToHtml(COutline& outline, CWorkPool& pool);
// Escapes "&", "\"", "<" and ">" in headings and text items.
void EscapeText(COutline& outline, CWorkPool& pool);
// Puts "<br>" before every line end of the text items.
void BreakLines(COutline& outline, CWorkPool& pool);
// Opens a paragraph after each heading and closes it before the next heading and at the end.
void MarkParagraphs(COutline& outline, CWorkPool& pool);

} // namespace quillmere
