#pragma once

#include "dialog/resource_ids.h"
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

    // Between the options and the main dialog's controls, in the order of the controls, through the DDX_ functions of
    // the face whose CDataExchange dx is.
    template <typename DataExchange>
    void DoDataExchange(DataExchange& dx)
    {
        DDX_Check(dx, IDC_NO_SELF_LINKS, noSelfLinks);
        DDX_Text(dx, IDC_STYLESHEET, styleSheet);
        DDX_Check(dx, IDC_USE_STYLESHEET, useStyleSheet);
        DDX_Radio(dx, IDC_SPLIT_NONE, splitLevel);
        DDX_Check(dx, IDC_NUMBER_ITEMS, numberItems);
        DDX_Check(dx, IDC_ALLOW_TAGS, allowTags);
    }
};

} // namespace quillmere
