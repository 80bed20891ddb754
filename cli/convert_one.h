#pragma once

#include "outline/export_options.h"
#include "outline/reader.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks of every outline it converts.
struct CConvertSettings {
    ExportOptions options;                 // options.styleSheet is set per outline from styleSheet
    std::optional<std::string> styleSheet; // in UTF-8; without it, the root heading + ".css"
    EncodingMode encoding = EncodingMode::Auto;
    std::string linkReport; // where the link report goes; empty for none
};

// How converting one outline went, ready to print.
struct CConvertOutcome {
    int status = 0;                  // an ExitStatus
    std::optional<std::string> indexPath; // the frameset page, when it was written
    std::vector<std::string> errors; // one "FILE: reason" line each
};

// Loads the outline at file (made absolute) and exports it beside itself, then writes the link report if asked.
CConvertOutcome ConvertOutline(const std::string& file, const CConvertSettings& settings);
