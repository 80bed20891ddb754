#pragma once

#include "platform/file_system.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The disk. Only regular files are read: anything else given as an outline (a directory, a FIFO, a socket, a device)
// opens as an input whose first read fails with "not a regular file", without being read or waited for.
//
// A page is refused at Create, before anything is written, when its name cannot be created (too long, a directory
// of that name, a missing directory) or when it names an existing page that the user may not write or that has no
// write permission for anyone: a page protected that way is kept, never replaced. A page is written into an unnamed
// temporary file in its directory that is given the page's name only when complete: linked straight under it when
// no file has it, else linked under a temporary name and renamed over the page. So a failed or killed export never
// leaves a half-written page, a kill while a page is written leaves nothing behind, and a link planted at the name is
// replaced, never followed. Where the file system has no unnamed temporary files, the page is written under its
// temporary name from the start. Either way the first page this file system creates in a directory first clears it
// of the temporary files of processes that no longer run.
//
// On Windows a page is written into a file under a temporary name in its directory, marked to be deleted when it
// is closed until it is complete, then renamed over the page by its handle; a page marked read-only is kept, and
// names are limited in UTF-16 units, as the volume limits them. Paths are UTF-8 and reach the system as UTF-16 with
// the "\\?\" prefix, so they may be longer than MAX_PATH.
class RealFileSystem : public IFileSystem {
public:
    RealFileSystem();
    ~RealFileSystem() override;
    RealFileSystem(const RealFileSystem&) = delete;
    RealFileSystem& operator=(const RealFileSystem&) = delete;

    std::unique_ptr<IInputFile> OpenRead(const std::string& path, std::string& reason) override;
    std::unique_ptr<IOutputFile> Create(const std::string& path, std::string& reason) override;
    std::optional<CFileId> Identify(const std::string& path) override;
    std::unique_ptr<IOutputFile> CreateKeeping(const std::string& path, const CFileId& kept, bool& namesKept,
                                               std::string& reason) override;
    // On disk, names looked up together, on one thread, cost a fraction of those looked up one by one by several
    // threads between the commits of other pages, which hold the directory meanwhile.
    void LookUpAhead(const std::vector<std::string>& paths) override;
    void ForgetLookUps() override;

private:
    // What the system's implementation keeps: the names looked up ahead, the names' limits, the temporary names.
    struct State;
    std::unique_ptr<State> m_state;
};
