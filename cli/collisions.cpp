#include "cli/collisions.h"

#include "cli/printable.h"
#include "platform/paths.h"
#include "quillmere/site_files.h"

#include <array>
#include <map>
#include <tuple>
#include <utility>

namespace quillmere {

namespace {

// A directory as told apart from the others: its identity, or its path where it has none.
using DirectoryKey = std::pair<std::optional<CFileId>, std::string>;

struct DirectoryLess {
    bool operator()(const DirectoryKey& a, const DirectoryKey& b) const
    {
        const auto key = [](const DirectoryKey& k) {
            return k.first ? std::make_tuple(true, k.first->device, k.first->inode, std::string_view())
                           : std::make_tuple(false, 0ULL, 0ULL, std::string_view(k.second));
        };
        return key(a) < key(b);
    }
};

// "FILE" or "FILE and N other outlines": the first of the outlines that is not self, and how many others there
// are; outlines holds self once or not at all, as selfAmong says, so that naming takes the same time however many.
std::string Naming(const std::vector<std::size_t>& outlines, std::size_t self, bool selfAmong,
                   const std::vector<std::optional<CSitePlace>>& places)
{
    const std::size_t others = outlines.size() - (selfAmong ? 1 : 0);
    if (others == 0) return {};
    std::string named = places[outlines[0] != self ? outlines[0] : outlines[1]]->outline;
    if (others > 1) named += " and " + std::to_string(others - 1) + " other outlines";
    return named;
}

} // namespace

std::vector<std::vector<std::string>> Collisions(const std::vector<std::optional<CSitePlace>>& places,
                                                 IFileSystem& fileSystem)
{
    const auto directoryKey = [&](const std::string& dir) -> DirectoryKey {
        return {fileSystem.Identify(dir.empty() ? "." : dir), dir};
    };
    // The outlines by directory and page prefix: the outlines of one entry would write the same pages.
    std::map<DirectoryKey, std::map<std::string, std::vector<std::size_t>>, DirectoryLess> sites;
    std::vector<DirectoryKey> directories(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        directories[i] = directoryKey(places[i]->directory);
        sites[directories[i]][places[i]->pagePrefix].push_back(i);
    }
    std::vector<std::vector<std::string>> refusals(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        const std::vector<std::size_t>& same = sites[directories[i]][places[i]->pagePrefix];
        if (same.size() < 2) continue;
        const std::string reason = "not converted: its pages would have the names of the pages of " +
                                   Naming(same, i, true, places);
        refusals[i].push_back(FailureLine(places[i]->outline, reason));
    }

    // The files besides its pages that an outline's run puts in a directory, which no page of another outline may
    // have the name of: the outline itself, and the style sheet its export writes. Per directory and page prefix,
    // the outlines whose file of each kind a page under that prefix would replace.
    enum Kind { kOutline, kStyleSheet };
    const char* const claimed[] = {"it has the name of a page of ",
                                   "the style sheet it writes would have the name of a page of "};
    const char* const replacing[] = {"a page of it would replace the outline ",
                                     "a page of it would have the name of the style sheet written for "};
    std::map<DirectoryKey, std::map<std::string, std::vector<std::size_t>>, DirectoryLess> replaced[2];
    std::vector<std::array<bool, 2>> replacedBySelf(places.size()); // the outline's file is among its own pages
    const auto claim = [&](std::size_t i, Kind kind, const std::string& path) {
        const std::string dir = DirectoryOf(path);
        const std::optional<std::string_view> prefix = PagePrefixOf(std::string_view(path).substr(dir.size()));
        if (!prefix) return;
        const DirectoryKey key = directoryKey(dir);
        auto& site = sites[key];
        const auto writers = site.find(std::string(*prefix));
        if (writers == site.end()) return;
        // The export of an outline never writes over its own files.
        const DirectoryLess less;
        const bool selfAmong =
            !less(key, directories[i]) && !less(directories[i], key) && *prefix == places[i]->pagePrefix;
        const std::string named = Naming(writers->second, i, selfAmong, places);
        if (named.empty()) return;
        const std::string reason = std::string("not converted: ") + claimed[kind] + named;
        refusals[i].push_back(FailureLine(places[i]->outline, reason));
        replaced[kind][key][std::string(*prefix)].push_back(i);
        replacedBySelf[i][kind] = selfAmong;
    };
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        claim(i, kOutline, places[i]->outline);
        if (places[i]->styleSheet) claim(i, kStyleSheet, *places[i]->styleSheet);
    }
    for (const Kind kind : {kOutline, kStyleSheet}) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!places[i]) continue;
            const auto site = replaced[kind].find(directories[i]);
            if (site == replaced[kind].end()) continue;
            const auto outlines = site->second.find(places[i]->pagePrefix);
            if (outlines == site->second.end()) continue;
            const std::string named = Naming(outlines->second, i, replacedBySelf[i][kind], places);
            if (!named.empty())
                refusals[i].push_back(
                    FailureLine(places[i]->outline, std::string("not converted: ") + replacing[kind] + named));
        }
    }
    return refusals;
}

} // namespace quillmere
