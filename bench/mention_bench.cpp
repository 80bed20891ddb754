// Times the default rule's mention search on one thread, so that figures of it compare on a shared machine where the
// whole program's do not: the outline is loaded, its tags cut and its texts escaped as an export does, then, for each
// round, the heading sort, one pass of the automaton over every text item (the occurrences counted, none decided), and
// the whole link step (LinkHeadings on a pool of one thread). Prints the best and the median of the rounds, in ms.
//
//   quillmere_mention_bench OUTLINE [ROUNDS]

#include "bench/discarding_file_system.h"
#include "convert/escape.h"
#include "convert/links.h"
#include "convert/mention_search.h"
#include "convert/tags.h"
#include "outline/reader.h"
#include "platform/work_pool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>

namespace quillmere {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The outline as the link step finds it in an export with the default options.
bool Prepare(DiscardingFileSystem& fs, const std::string& path, CWorkPool& pool, COutline& outline)
{
    if (!LoadOutline(fs, pool, CString(path), EncodingMode::Auto, outline).IsLoaded()) return false;
    SplitTags(outline, pool);
    TextToHtml(outline, pool);
    return true;
}

struct Round {
    double sort = 0;
    double pass = 0;
    double link = 0;
    std::size_t occurrences = 0;
    std::size_t links = 0;
};

Round Measure(DiscardingFileSystem& fs, const std::string& path, CWorkPool& pool)
{
    Round round;
    COutline outline;
    if (!Prepare(fs, path, pool, outline)) {
        std::fprintf(stderr, "cannot load %s\n", path.c_str());
        std::exit(1);
    }
    Clock::time_point start = Clock::now();
    const std::vector<const COutlineItem*> headings = SortHeadings(outline);
    round.sort = Since(start);

    std::vector<std::string_view> patterns;
    std::unordered_set<std::string_view> seen;
    for (const COutlineItem* heading : headings) {
        const std::string_view text(heading->m_strText.str());
        if (!text.empty() && seen.insert(text).second) patterns.push_back(text);
    }
    start = Clock::now();
    const CMentionSearch search(patterns, {0, patterns.size(), false});
    for (const COutlineItem* item : outline.m_items)
        if (item->m_nKind == ITEM_TEXT)
            search.ForEach(item->m_strText.str(), [&](std::size_t, int, std::size_t) { ++round.occurrences; });
    round.pass = Since(start);

    start = Clock::now();
    LinkHeadings(outline, headings, true, pool);
    round.link = Since(start);
    for (const COutlineItem* item : outline.m_items) round.links += outline.LinksOf(*item).size();
    return round;
}

void Print(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("  %-44s best %8.2f ms   median %8.2f ms\n", what, times.front(), times[times.size() / 2]);
}

} // namespace

} // namespace quillmere

using namespace quillmere;

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTLINE [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 7;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = "/bench/outline.txt";
    DiscardingFileSystem fs;
    fs.AddInput(path, bytes);
    CWorkPool pool(1);
    std::vector<double> sort, pass, link;
    Round last;
    for (int r = 0; r < rounds; ++r) {
        last = Measure(fs, path, pool);
        sort.push_back(last.sort);
        pass.push_back(last.pass);
        link.push_back(last.link);
    }
    std::printf("%s, %d rounds, one thread: %zu occurrences, %zu links\n", argv[1], rounds, last.occurrences,
                last.links);
    Print("SortHeadings", sort);
    Print("automaton built and passed over the texts", pass);
    Print("LinkHeadings", link);
    return 0;
}
