#pragma once

#include "html/search_postings.h"
#include "html/search_text_codec.h"
#include "outline/outline.h"
#include "platform/work_pool.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillmere {

// The full-text search index of the modern layout, made at export from the converted outline: for every bucket of
// token hashes (html/search_tokens.h), the sections that hold one of its tokens, and the sections' texts, against
// which the reader checks a query and from which it shows snippets. The buckets are a power of two, grown with the
// text up to kMostSearchBuckets, so that an outline of ever new words or characters costs no more than its text.
// Both are cut into files so that a query loads a small part of a big site's index: the buckets in order, the texts
// in outline order. The texts are made file by file as they are written, so that they are never all held.

// How many files of terms and of texts an outline's index is cut into: known from the size of its text before the
// index is made, so that the export counts them among the files it writes.
struct CSearchFileCounts {
    std::size_t terms = 1;
    std::size_t texts = 1;
    std::uint32_t buckets = 1024;
};
inline constexpr std::uint32_t kMostSearchBuckets = 1U << 16;
// About the bytes of a file of texts, when there are several.
inline constexpr std::size_t kSearchTextsFileBytes = 32 * 1024;
CSearchFileCounts SearchFileCounts(const COutline& outline);

struct CSearchIndex {
    std::size_t sections = 0;
    std::uint32_t buckets = 0;
    std::vector<std::uint32_t> termFirsts; // the first bucket of each of the CSearchFileCounts::terms files of
                                           // terms, then the number of buckets: runs of equal length, which the
                                           // hashes fill about equally
    std::vector<std::uint32_t> textFirsts; // the first section of each of the CSearchFileCounts::texts files of
                                           // texts, then the number of sections
    CSearchPostings postings;
};

// Makes the terms of the index on the pool's threads, and cuts the sections into the files of texts; reads the
// outline only.
CSearchIndex BuildSearchIndex(const COutline& outline, CSearchFileCounts files, CWorkPool& pool);

// The buckets of file f of terms, made when the file is written, so that the index's postings are held once.
CSearchTerms SearchTermsOf(const CSearchIndex& index, std::size_t f);
// About the bytes of file f of terms.
std::size_t SearchTermsBytes(const CSearchIndex& index, std::size_t f);

// The sections of each file of texts: the first section of each, then the number of sections. The files have
// about equal shares of the text.
std::vector<std::uint32_t> SearchTextFiles(const COutline& outline, CSearchFileCounts files);

// The texts of the sections [first, end) for their file, coded: the heading and the body of each (CCodedTexts:
// heading, body, heading, body...). headingAt holds the position of every heading in the item list.
CCodedTexts SearchTexts(const COutline& outline, const std::vector<COutlineItemList::const_iterator>& headingAt,
                        std::size_t first, std::size_t end, CTextCoder& coder);

} // namespace quillmere
