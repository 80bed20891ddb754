#pragma once

#include "platform/ui_language.h"
#include "platform/work_pool.h"
#include "quillmere/options.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of every outline it converts.
struct CConvertSettings {
    ExportOptions options;
    EncodingMode encoding = EncodingMode::Auto;
    std::string linkReport; // where the link report goes; empty for none
    UiLanguage language = UiLanguage::Japanese; // of the messages
};

// How converting one outline went, ready to print.
struct CConvertOutcome {
    int status = 0;                  // an ExitStatus
    std::optional<std::string> indexPath; // the frameset page, when it was written
    std::vector<std::string> errors; // one line each, made by FailureLine
};

class COutlineConverter;

// Loads the outline at file (made absolute) and exports it beside itself on pool, then writes the link report if
// asked. When keep is given, a loaded outline's converter ends up there instead of being destroyed, for a run that
// ends right after and leaves the memory of every item to the system rather than freeing them one by one.
CConvertOutcome ConvertOutline(const std::string& file, const CConvertSettings& settings, CWorkPool& pool,
                               std::unique_ptr<COutlineConverter>* keep = nullptr);
