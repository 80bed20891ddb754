#pragma once

#include "html/search_text_codec.h"
#include "outline/outline.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The full-text search index of the modern layout, made at export from the converted outline: for every token of
// the sections' text (html/search_tokens.h), the sections that hold it, and the sections' texts for the snippets
// of the results. Both are cut into files so that a query loads a small part of a big site's index: the terms in
// token order, the texts in outline order.

// How many files of terms and of texts an outline's index is cut into: known from the size of its text before the
// index is made, so that the export counts them among the files it writes.
struct CSearchFileCounts {
    std::size_t terms = 1;
    std::size_t texts = 1;
};
CSearchFileCounts SearchFileCounts(const COutline& outline);

// The terms of one file, in token order. A posting is one script number per section that holds the token:
// (section - previous section - 1) * 8 + 4 when the heading holds it + the times the body holds it, at most 3; the
// first section counts from -1.
struct CSearchTerms {
    std::string tokens;   // UTF-8, each followed by a space
    std::string sections; // script numbers: how many sections hold each token
    std::string postings; // script numbers, the tokens' postings one after the other
};

// One file of texts: the heading and the body of each of its sections, coded (CCodedTexts: heading, body, heading,
// body...).
struct CSearchTexts {
    std::uint32_t firstSection = 0;
    CCodedTexts coded;
};

struct CSearchIndex {
    std::size_t sections = 0;
    std::vector<CSearchTerms> terms; // CSearchFileCounts::terms files
    std::vector<CSearchTexts> texts; // CSearchFileCounts::texts files
};

// Makes the index on the pool's threads; reads the outline only.
CSearchIndex BuildSearchIndex(const COutline& outline, CSearchFileCounts files);
