// Benchmarks of the conversion engine on generated outlines. Outlines are read from memory and pages go to a
// DiscardingFileSystem, so the figures are the engine's own cost without the disk: the cost its linearity is judged
// by. compare_io.sh measures the whole program on disk against the I/O floor.

#include "bench/discarding_file_system.h"
#include "bench/outline_generator.h"
#include "bench/stress_outlines.h"
#include "platform/work_pool.h"
#include "quillmere/converter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace quillmere {

namespace {

constexpr std::uint64_t kSeed = 20240611;
constexpr const char* kPath = "/bench/outline.txt";
constexpr double kMinSeconds = 1.0;
constexpr double kStressMinSeconds = 0.5;
// Other work on the machine makes single runs noisy; run.sh reports the median and the best of the repetitions.
constexpr int kRepetitions = 3;

// Each outline is made once per argument and kept for the whole run: Google Benchmark calls a benchmark several
// times while it settles the iteration count, and generating 64 MB each time would dominate the run.
template <typename Make>
const std::string& Cached(std::map<std::int64_t, std::string>& cache, std::int64_t argument, Make make)
{
    const auto [it, inserted] = cache.try_emplace(argument);
    if (inserted) it->second = make(static_cast<std::size_t>(argument));
    return it->second;
}

// Shared by the Load and the Load+Export benchmarks, so each size is generated once.
const std::string& GeneratedOutline(std::int64_t megabytes)
{
    static std::map<std::int64_t, std::string> outlines;
    return Cached(outlines, megabytes,
                  [](std::size_t mb) { return GenerateOutline({.bytes = mb << 20, .seed = kSeed}); });
}

std::size_t HeadingCount(std::string_view outline)
{
    std::size_t count = outline.starts_with('.') ? 1 : 0;
    for (std::size_t p = outline.find("\n."); p != std::string_view::npos; p = outline.find("\n.", p + 1)) ++count;
    return count;
}

// The command-line converter's defaults, which are those of ExportOptions: one page per level-2 heading, tags
// allowed, no self links, the style sheet proposed for the outline; in the given layout and at the given split
// level, by the given link rule.
ExportOptions CommandExportOptions(Layout layout, int splitLevel, LinkRule links)
{
    ExportOptions options;
    options.layout = layout;
    options.splitLevel = splitLevel;
    options.links = links;
    return options;
}

void RunConversion(benchmark::State& state, const std::string& outline, bool exportPages,
                   Layout layout = Layout::Frameset, int splitLevel = ExportOptions().splitLevel,
                   LinkRule links = LinkRule::All)
{
    // One pool for every conversion, as the command has one for its run.
    static CWorkPool pool(DefaultPoolThreads());
    DiscardingFileSystem fileSystem;
    fileSystem.AddInput(kPath, outline);
    for (auto _ : state) {
        auto converter = std::make_unique<COutlineConverter>(EngineEnv{&fileSystem, &pool});
        bool failed = !converter->Load(kPath).IsLoaded();
        if (exportPages && !failed) {
            const ExportResult result = converter->Export(CommandExportOptions(layout, splitLevel, links));
            failed = !result.completed || !result.failures.empty();
        }
        // Freeing the items is the process's exit, not part of a conversion.
        state.PauseTiming();
        converter.reset();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError("the outline was not converted");
            return;
        }
    }
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    state.SetBytesProcessed(iterations * static_cast<std::int64_t>(outline.size()));
    state.counters["headings"] = static_cast<double>(HeadingCount(outline));
    if (exportPages) state.counters["out_bytes"] = static_cast<double>(fileSystem.BytesWritten() / state.iterations());
}

void BM_Load(benchmark::State& state)
{
    RunConversion(state, GeneratedOutline(state.range(0)), false);
}

void BM_LoadExport(benchmark::State& state)
{
    RunConversion(state, GeneratedOutline(state.range(0)), true);
}

void BM_ManyMentions(benchmark::State& state)
{
    static std::map<std::int64_t, std::string> outlines;
    RunConversion(state, Cached(outlines, state.range(0), ManyMentionsOutline), true);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ManyTags(benchmark::State& state)
{
    static std::map<std::int64_t, std::string> outlines;
    RunConversion(state, Cached(outlines, state.range(0), ManyTagsOutline), true);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SmartLoadExport(benchmark::State& state)
{
    RunConversion(state, GeneratedOutline(state.range(0)), true, Layout::Frameset, ExportOptions().splitLevel,
                  LinkRule::Smart);
}

void BM_SameTextHeadings(benchmark::State& state)
{
    static std::map<std::int64_t, std::string> outlines;
    RunConversion(state, Cached(outlines, state.range(0), SameTextHeadingsOutline), true, Layout::Frameset,
                  ExportOptions().splitLevel, LinkRule::Smart);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadExportModern(benchmark::State& state)
{
    RunConversion(state, GeneratedOutline(state.range(0)), true, Layout::Modern);
}

// All headings on one page, so that in the modern layout every id is made unique among all the others; the
// frameset layout on the same outline is the baseline of the passes that both share.
void RunManyEqualHeadings(benchmark::State& state, Layout layout)
{
    static std::map<std::int64_t, std::string> outlines;
    RunConversion(state, Cached(outlines, state.range(0), ManyEqualHeadingsOutline), true, layout, 0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ManyEqualHeadings(benchmark::State& state)
{
    RunManyEqualHeadings(state, Layout::Frameset);
}

void BM_ManyEqualHeadingsModern(benchmark::State& state)
{
    RunManyEqualHeadings(state, Layout::Modern);
}

} // namespace

BENCHMARK(BM_Load)->ArgName("MB")->Arg(1)->Arg(4)->Arg(16)->Arg(64)
    ->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_LoadExport)->ArgName("MB")->Arg(1)->Arg(4)->Arg(16)->Arg(64)
    ->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_ManyMentions)->ArgName("count")->Arg(25000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->MinTime(kStressMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_ManyTags)->ArgName("count")->Arg(25000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->MinTime(kStressMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_SmartLoadExport)->ArgName("MB")->Arg(16)->Arg(64)
    ->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_SameTextHeadings)->ArgName("count")->Arg(25000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->MinTime(kStressMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_LoadExportModern)->ArgName("MB")->Arg(1)->Arg(4)->Arg(16)->Arg(64)
    ->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_ManyEqualHeadings)->ArgName("count")->Arg(25000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->MinTime(kStressMinSeconds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_ManyEqualHeadingsModern)->ArgName("count")->Arg(25000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->MinTime(kStressMinSeconds)
    ->Repetitions(kRepetitions);

} // namespace quillmere
