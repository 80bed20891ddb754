#pragma once

namespace quillmere {

// The exit statuses of quillmere-convert; of several outlines the command exits with the largest.
enum ExitStatus { kOk = 0, kNotAnOutline = 1, kUsage = 2, kFileError = 3 };

} // namespace quillmere
