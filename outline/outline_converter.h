#pragma once

#include "outline/cstring.h"
#include "outline/file_system.h"
#include "outline/link_rule.h"
#include "outline/mbcs.h"
#include "outline/outline_item.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

// The owning item list. Its positions stay valid while items are inserted next to them.
using COutlineItemList = std::list<std::unique_ptr<COutlineItem>>;
using POSITION = COutlineItemList::iterator;

enum {
    READ_NONE = 0,
    READ_HEADING = 10,
    READ_BODY = 20,
};

// How Load picks the code page: from the bytes (UTF-8 when the whole file is valid UTF-8, otherwise CP932), or forced.
enum class EncodingMode { Auto, Utf8, Cp932 };

// A file that Load could not read or Export could not write, with the system's reason.
struct CFileFailure {
    std::string path;
    std::string reason;
};

// Owns one outline: its items, the export options and the state of loading and exporting.
class COutlineConverter {
public:
    COutlineConverter();
    explicit COutlineConverter(IFileSystem& fileSystem);
    virtual ~COutlineConverter();
    COutlineConverter(const COutlineConverter&) = delete;
    COutlineConverter& operator=(const COutlineConverter&) = delete;

    // Lifecycle and reading.
    void Reset();
    void ClearItems();
    void Load(const CString& path);
    void ReadHeading(const CString& line);
    void ReadBody(const CString& line);

    // Export and the passes it runs, in this order.
    void Export();
    void SplitTags();
    void EscapeText();
    void BreakLines();
    void MarkParagraphs();
    void ReplaceAll(COutlineItem& item, const CString& pattern, const CString& replacement);
    void SortHeadings();
    void LinkHeadings();
    void LinkHeading(COutlineItem& heading);
    void NumberHeadings();
    void AssignPages();

    // Page writers.
    void WriteIndex();
    void WriteContents();
    void WriteTree();

    bool m_bAllowTags = false;
    bool m_bNumbered = false;
    bool m_bNumberItems = false;
    int m_nSplitLevel = 0;
    bool m_bConverted = false;
    CString m_strStyleSheet;
    bool m_bUseStyleSheet = false;
    bool m_bNoSelfLinks = false;
    LinkRule m_linkRule = LinkRule::All;
    // The mentions the smart rule left unlinked in the last export, in the order of the bodies that hold them.
    std::vector<CDroppedMention> m_droppedMentions;
    std::vector<COutlineItem*> m_headings; // headings in link order, not owned
    bool m_bLoaded = false;
    CString m_strDir;       // directory of the source file, with its trailing "/"
    CString m_strTreeFile;
    CString m_strIndexFile;
    CString m_strBaseName;  // the root heading's text
    int m_nLastId = -1;
    std::vector<int> m_levelStack;
    CString m_strSourcePath;
    COutlineItemList m_items;
    int m_nReadState = READ_NONE;

    // Set before Load: how the code page is chosen. Set by Load: the code page of the loaded outline.
    EncodingMode m_encodingMode = EncodingMode::Auto;
    CodePage m_codePage = CodePage::Utf8;

    // Load: the read error that left the converter empty, if any (a file that cannot be opened is no error here:
    // it is reported as not recognised). Export: every page that could not be created or written. Both are
    // cleared at the start of the operation that fills them.
    std::vector<CFileFailure> m_failures;
    // Whether the last Export wrote the frameset page, the page that is offered for opening.
    bool m_bIndexWritten = false;

    // The prefix of the page names: m_strBaseName made safe for the file system, every "/" and NUL byte
    // replaced by "_", so that no page can be written outside m_strDir.
    CString FilePrefix() const;
    // The path on disk of a page named by the converter (a name that begins with FilePrefix()).
    std::string PagePath(const CString& pageName) const;

private:
    friend class CPageFile;
    // Reads the outline at path with the given code page rule. Returns whether it should be read again as CP932:
    // the bytes were not UTF-8 after all, and a leading UTF-8 byte-order mark was dropped.
    bool LoadAs(const CString& path, EncodingMode mode);
    std::unique_ptr<IFileSystem> m_ownFileSystem; // the disk, when no file system was given
    IFileSystem& m_fileSystem;
};
