#pragma once

#include "platform/code_page.h"

#include <string>
#include <string_view>

// Paths of files as the system writes them. Paths are UTF-8 on every system.

// The directory part of path, with its trailing separator, or empty for a bare name. On Windows "\" and "/" both
// separate, and "C:" ends the directory of "C:name".
std::string DirectoryOf(std::string_view path);
// path made absolute against the working directory, or path as it is when that cannot be done.
std::string AbsolutePath(const std::string& path);
// name, text in the code page cp, made safe as the beginning of the names of files in one directory: every
// character that would lead out of the directory, end the name early or that the system refuses in names becomes
// "_", decided character by character, so that the second byte of a CP932 character is never taken for one of
// them. On POSIX systems those are "/" and NUL. On Windows they are "\ / : * ? \" < > |" and the control
// characters, and a name whose part before its first dot is a device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1
// to LPT9, CONIN$, CONOUT$, in any case) is given a "_" in front.
std::string SafeFileName(std::string_view name, CodePage cp);
