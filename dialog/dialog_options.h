#pragma once

#include "quillmere/options.h"

#include <string>

namespace quillmere {

// The options of the main dialog's own controls, as every face exchanges them with its controls; each run starts
// with these defaults.
struct DialogOptions {
    bool noSelfLinks = true;
    std::string styleSheet; // as shown in the edit box, UTF-8
    bool useStyleSheet = true;
    int splitLevel = 1; // the index of the checked split level, "無し" being 0
    bool numberItems = false;
    bool allowTags = true;

    // The options the Export command gives the converter.
    ExportOptions ToExportOptions() const
    {
        ExportOptions options;
        options.useStyleSheet = useStyleSheet;
        options.noSelfLinks = noSelfLinks;
        options.styleSheet = styleSheet;
        options.splitLevel = splitLevel;
        options.numberItems = numberItems;
        options.allowTags = allowTags;
        return options;
    }
};

} // namespace quillmere
