// Loads arbitrary bytes as an outline with each encoding mode, one load after the other, from memory.

#include "fuzz/fuzz_pool.h"
#include "fuzz/invariants.h"
#include "outline/reader.h"
#include "tests/memory_file_system.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace quillmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr const char* kPath = "/outlines/input.txt";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    MemoryFileSystem fs;
    fs.files[kPath] = std::string(bytes);
    // One outline for all modes: each Load must start afresh whatever the one before left behind.
    COutline outline;
    for (const EncodingMode mode : {EncodingMode::Auto, EncodingMode::Utf8, EncodingMode::Cp932}) {
        const LoadResult result = LoadOutline(fs, FuzzPool(), kPath, mode, outline);
        CheckLoaded(outline, result, mode, bytes);
    }
    return 0;
}
