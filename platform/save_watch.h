#pragma once

#include <memory>
#include <string>

class CStopSignal;

// Tells when one file is saved: a file written and closed under the name, and a file renamed to it, as editors that
// save by writing a new file and renaming it over the old one do. The file's directory is watched and the file is
// known by its name, so the watch goes on working after the file is replaced. When the name is a symbolic link, the
// directory and name of every link it leads through and of the file at its end are watched too, so saves made
// through the link are seen; a link replaced, or made anew, under any of those names is followed to its new end.
class CSaveWatch {
public:
    // Null, with reason set, when the file's directory cannot be watched.
    static std::unique_ptr<CSaveWatch> Open(const std::string& path, std::string& reason);
    ~CSaveWatch();
    CSaveWatch(const CSaveWatch&) = delete;
    CSaveWatch& operator=(const CSaveWatch&) = delete;

    enum class Wake {
        Saved,   // the file was saved
        Stopped, // a stop signal came
        Lost,    // the file's own directory went away or can no longer be watched, after which nothing more comes
    };
    // Sleeps until the file is saved or stop comes, without polling at intervals.
    Wake WaitForSave(const CStopSignal& stop);

private:
    struct Watch;
    explicit CSaveWatch(std::unique_ptr<Watch> watch);
    std::unique_ptr<Watch> m_watch;
};
