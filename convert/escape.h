#pragma once

#include "outline/outline.h"

// The three passes that turn the texts into HTML, once per load: each does nothing once the outline is escaped.
// An export runs them as EscapeHeadings and then BodiesToHtml, which together give what the three give in turn:
// each does all three steps in one pass over each item's text, runs of items on the pool's threads, the first on
// the headings and the second on the other items. Between the two, the headings' texts are final.
void EscapeHeadings(COutline& outline);
void BodiesToHtml(COutline& outline);
// Escapes "&", "\"", "<" and ">" in headings and text items.
void EscapeText(COutline& outline);
// Puts "<br>" before every line end of the text items.
void BreakLines(COutline& outline);
// Opens a paragraph after each heading and closes it before the next heading and at the end.
void MarkParagraphs(COutline& outline);
