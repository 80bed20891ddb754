/*
 * Reads one directory and deletes the stale temporary files in it, passing in silence over a
 * directory that cannot be opened or a file that cannot be removed.
 */
#include "platform/temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmere {

namespace {

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

} // namespace

void RemoveStaleTemporaries(const std::string& dir)
{
    const std::unique_ptr<DIR, DirCloser> d(opendir(dir.empty() ? "." : dir.c_str()));
    if (!d) return;
    const int fd = dirfd(d.get());
    while (const dirent* entry = readdir(d.get())) {
        if (!IsStaleTemporary(entry->d_name)) continue;
        struct stat st {};
        // A symbolic link is judged as itself, not by its target, so it is left alone.
        if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(fd, entry->d_name, 0);
    }
}

} // namespace quillmere
