#pragma once

#include "outline/outline.h"

#include <string>
#include <string_view>

namespace quillmere {

// The pages of one export as links name them: each page's name on disk, percent-encoded (AppendPageUrl). Every page
// name begins with the outline's file prefix, whose name on disk is found and encoded once, so a link costs only
// its page's suffix.
class CPageUrls {
public:
    explicit CPageUrls(const COutline& outline);
    void Append(std::string& out, std::string_view pageName) const;

private:
    const COutline& m_outline;
    std::string m_prefix;    // the file prefix in the outline's code page
    std::string m_prefixUrl; // its name on disk, encoded
};

} // namespace quillmere
