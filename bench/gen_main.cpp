// quillmere_gen: writes a generated benchmark outline to a file, for the whole-program measurements.

#include "bench/hostile_outlines.h"
#include "bench/outline_generator.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <fstream>
#include <iostream>

using namespace quillmere;

// Parses the command line, builds the whole outline in memory, from the seeded generator or from a
// named hostile shape, and writes it out in one go; the exit code is nonzero if parsing or writing
// fails.
int main(int argc, char** argv)
{
    CLI::App app{"Writes a deterministic generated outline of about SIZE_MB megabytes.", "quillmere_gen"};
    double megabytes = 1;
    OutlineShape shape;
    std::string out;
    app.add_option("SIZE_MB", megabytes, "Size in megabytes (2^20 bytes)")->required()->check(CLI::PositiveNumber);
    app.add_option("SEED", shape.seed, "Seed of the generator")->required();
    app.add_option("OUT", out, "The file to write")->required();
    app.add_option("--headings", shape.headings, "Number of headings (default: one per 700 bytes)");
    app.add_option("--distinct", shape.distinctTexts, "Number of distinct heading texts (default: a fifth of the "
                                                      "headings, at most 4000)");
    // Stays empty unless the option is given, which is what selects the seeded generator below.
    std::string hostile;
    std::vector<std::string> hostileNames;
    for (const HostileShapeName& n : HostileShapeNames()) hostileNames.emplace_back(n.name);
    app.add_option("--hostile", hostile, "Write the hostile outline of this shape instead (the seed is not used)")
        ->check(CLI::IsMember(hostileNames));
    CLI11_PARSE(app, argc, argv);

    // Fractions work: 0.5 gives 524288 bytes.
    shape.bytes = static_cast<std::size_t>(std::llround(megabytes * (1 << 20)));
    // The dereference relies on the IsMember check, whose names come from the same table that
    // HostileShapeNamed searches. A hostile outline takes only the size from shape, so --headings
    // and --distinct have no effect on it.
    const std::string outline =
        hostile.empty() ? GenerateOutline(shape) : HostileOutline(*HostileShapeNamed(hostile), shape.bytes);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(outline.data(), static_cast<std::streamsize>(outline.size()));
    file.close();
    // Tested after close, which flushes the buffer, so one test covers a failed open, write or
    // flush.
    if (!file) {
        std::cerr << "quillmere_gen: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
