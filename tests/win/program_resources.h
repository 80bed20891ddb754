#pragma once

#include "platform/ui_language.h"
#include "win/win32_ids.h"

#include <span>
#include <string>

namespace quillmere {

// quillmere.exe, named by the environment variable QUILLMERE_EXE, loaded as a data file for its resources.
class CProgramResources {
public:
    CProgramResources();
    ~CProgramResources();
    CProgramResources(const CProgramResources&) = delete;
    CProgramResources& operator=(const CProgramResources&) = delete;

    const std::wstring& Path() const { return m_path; }
    HMODULE Module() const { return m_module; }
    // The resource of that type and id in language, as 16-bit words; empty when there is none.
    std::span<const WORD> Find(const wchar_t* type, int id, UiLanguage language = UiLanguage::Japanese) const;

private:
    std::wstring m_path;
    HMODULE m_module = nullptr;
};

} // namespace quillmere
