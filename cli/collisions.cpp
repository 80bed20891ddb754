#include "cli/collisions.h"

#include "cli/printable.h"
#include "quillmere/site_files.h"

#include <map>
#include <tuple>
#include <utility>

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

// The prefix of the pages that the outline's own file name is one of, if it is.
std::optional<std::string_view> OwnPrefix(const CSitePlace& place)
{
    return PagePrefixOf(std::string_view(place.outline).substr(place.directory.size()));
}

} // namespace

std::vector<std::vector<std::string>> Collisions(const std::vector<std::optional<CSitePlace>>& places,
                                                 IFileSystem& fileSystem)
{
    // The outlines by directory and page prefix: the outlines of one entry would write the same pages.
    std::map<DirectoryKey, std::map<std::string, std::vector<std::size_t>>, DirectoryLess> sites;
    std::vector<DirectoryKey> directories(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        const std::string& dir = places[i]->directory;
        directories[i] = {fileSystem.Identify(dir.empty() ? "." : dir), dir};
        sites[directories[i]][places[i]->pagePrefix].push_back(i);
    }
    // Per directory and page prefix, the outlines that the pages under that prefix would replace.
    std::map<DirectoryKey, std::map<std::string, std::vector<std::size_t>>, DirectoryLess> replaced;
    std::vector<std::vector<std::string>> refusals(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        const CSitePlace& place = *places[i];
        auto& site = sites[directories[i]];
        const std::vector<std::size_t>& same = site[place.pagePrefix];
        if (same.size() > 1)
            refusals[i].push_back(FailureLine(
                place.outline, "not converted: its pages would have the names of the pages of " + Naming(same, i, true, places)));
        // The outlines whose pages have this one's name; the export of an outline never writes over itself.
        const std::optional<std::string_view> prefix = OwnPrefix(place);
        const auto writers = prefix ? site.find(std::string(*prefix)) : site.end();
        if (writers == site.end()) continue;
        const std::string named = Naming(writers->second, i, *prefix == place.pagePrefix, places);
        if (named.empty()) continue;
        refusals[i].push_back(FailureLine(place.outline, "not converted: it has the name of a page of " + named));
        replaced[directories[i]][std::string(*prefix)].push_back(i);
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        const auto site = replaced.find(directories[i]);
        if (site == replaced.end()) continue;
        const auto outlines = site->second.find(places[i]->pagePrefix);
        if (outlines == site->second.end()) continue;
        // The outline is among those its own pages replace when it shares its prefix with others.
        const bool selfAmong = OwnPrefix(*places[i]) == places[i]->pagePrefix &&
                               sites[directories[i]][places[i]->pagePrefix].size() > 1;
        const std::string named = Naming(outlines->second, i, selfAmong, places);
        if (!named.empty())
            refusals[i].push_back(
                FailureLine(places[i]->outline, "not converted: a page of it would replace the outline " + named));
    }
    return refusals;
}
