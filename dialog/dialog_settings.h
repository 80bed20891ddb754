#pragma once

#include "quillmere/options.h"

#include <string>

// What the dialog remembers from one run to the next, beside the options of its own controls, which every run
// starts with their defaults.
struct DialogSettings {
    Layout layout = Layout::Frameset;
    LinkRule links = LinkRule::All;
    EncodingMode encoding = EncodingMode::Auto;
    // On: without it the pages link a style sheet that does not exist, and show the browser's default style.
    bool writeStyleSheet = true;
    // Where the open-file dialog opens, with its trailing separator; empty: the working directory.
    std::string lastFolder;
    bool operator==(const DialogSettings&) const = default;
};
