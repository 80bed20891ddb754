// Loads the outline from memory and exports it twice in the modern layout with the same options. Input: one option
// byte (see FuzzOptions), then the outline.

#include "export/export.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_pool.h"
#include "fuzz/modern_invariants.h"
#include "outline/reader.h"
#include "tests/memory_file_system.h"

using namespace quillmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t optionByte = input.TakeByte();
    const FuzzOptions fuzzOptions = FuzzOptions::FromByte(optionByte);
    MemoryFileSystem fs;
    const std::string source = "/site/outline.txt";
    fs.files[source] = std::string(input.Rest());
    COutline outline;
    if (!LoadOutline(fs, FuzzPool(), CString(source), EncodingFromByte(optionByte), outline).IsLoaded()) return 0;

    ExportOptions options = fuzzOptions.ForExport();
    options.layout = Layout::Modern;
    const ExportResult first = ExportOutline(outline, fs, FuzzPool(), options).result;
    CheckModernSite(outline, first, fs.files, fuzzOptions.allowTags);

    // Ids are made from the outline alone: the same outline and options give the same pages.
    const std::map<std::string, std::string> before = fs.files;
    const ExportResult second = ExportOutline(outline, fs, FuzzPool(), options).result;
    CheckModernSite(outline, second, fs.files, fuzzOptions.allowTags);
    if (second.pagesWritten == first.pagesWritten) Require(fs.files == before, "a second export writes the same pages");
    return 0;
}
