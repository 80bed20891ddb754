// Loads the outline from memory and exports it twice in the modern layout with the same options. Input: one option
// byte (see FuzzOptions), then the outline.

#include "export/outline_converter.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/modern_invariants.h"
#include "tests/memory_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t optionByte = input.TakeByte();
    const FuzzOptions fuzzOptions = FuzzOptions::FromByte(optionByte);
    MemoryFileSystem fs;
    const std::string source = "/site/outline.txt";
    fs.files[source] = std::string(input.Rest());
    COutlineConverter converter(fs);
    if (!converter.Load(CString(source), EncodingFromByte(optionByte)).Loaded()) return 0;
    const COutline& outline = converter.Outline();

    ExportOptions options = fuzzOptions.ForExport(outline);
    options.layout = Layout::Modern;
    const ExportResult first = converter.Export(options);
    CheckModernSite(outline, first, fs.files, fuzzOptions.allowTags);

    // Ids are made from the outline alone: the same outline and options give the same pages.
    const std::map<std::string, std::string> before = fs.files;
    const ExportResult second = converter.Export(options);
    CheckModernSite(outline, second, fs.files, fuzzOptions.allowTags);
    if (second.pagesWritten == first.pagesWritten) Require(fs.files == before, "a second export writes the same pages");
    return 0;
}
