// Loads the outline, exports it to disk twice with two sets of options, then loads it again. Input: two option bytes
// (see FuzzOptions; the first also picks the encoding mode), then the outline.

#include "fuzz/disk_check.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/invariants.h"

#include <string>
#include <tuple>
#include <vector>

namespace quillmere {

namespace {

using ItemSnapshot = std::tuple<int, int, int, int, std::string>;

std::vector<ItemSnapshot> Snapshot(const COutline& outline)
{
    std::vector<ItemSnapshot> items;
    for (const auto& item : outline.m_items)
        items.emplace_back(item->m_nKind, item->m_nId, item->m_nParentId, item->m_nLevel, item->m_strText.str());
    return items;
}

// Per heading: its text, then the bytes of every item up to the next heading, joined.
std::vector<std::string> Sections(const COutline& outline)
{
    std::vector<std::string> sections;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING) {
            sections.push_back(item->m_strText.str());
            sections.emplace_back();
        } else {
            sections.back() += item->m_strText.str();
        }
    }
    return sections;
}

// A later export only cuts items into links and tags and may number headings not numbered yet: no other byte changes.
void CheckOnlyCut(const std::vector<std::string>& before, const std::vector<std::string>& after, bool numbersAdded)
{
    Require(before.size() == after.size(), "a second export keeps every heading");
    for (std::size_t i = 0; i < before.size(); i += 2) {
        Require(numbersAdded ? after[i].ends_with(before[i]) : after[i] == before[i],
                "a second export changes a heading's text only by numbering it the first time");
        Require(after[i + 1] == before[i + 1], "a second export changes no body text");
    }
}

} // namespace

} // namespace quillmere

using namespace quillmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t firstByte = input.TakeByte();
    const FuzzOptions first = FuzzOptions::FromByte(firstByte);
    const FuzzOptions second = FuzzOptions::FromByte(input.TakeByte());
    DiskRun run(input.Rest(), EncodingFromByte(firstByte));
    const COutline& outline = run.outline;
    if (!run.Load().IsLoaded()) return 0;
    const std::vector<ItemSnapshot> loaded = Snapshot(outline);

    run.Export(first.ForExport());
    CheckExported(outline, first.splitLevel, first.allowTags, run.fs.created);
    const std::vector<std::string> exported = Sections(outline);

    const ExportResult reexported = run.Export(second.ForExport());
    CheckExported(outline, second.splitLevel, first.allowTags || second.allowTags, run.fs.created);
    CheckPagesOnDisk(run, reexported);
    CheckOnlyCut(exported, Sections(outline), !first.numberItems && second.numberItems);

    // Exports rewrite the items in place; loading again must give back what the first load gave.
    Require(run.Load().IsLoaded(), "a load after exports loads the outline again");
    Require(Snapshot(outline) == loaded, "a load after exports gives the items of a fresh load");
    return 0;
}
