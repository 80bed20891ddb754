/*
 * Maps the program named by an environment variable as data, so none of its code runs. A
 * constructor that cannot get the module throws, and the destructor then does not run, so
 * FreeLibrary is only reached with a loaded handle.
 */
#include "tests/win/program_resources.h"

#include "platform/win32.h"
#include "win/resource_language.h"

#include <cstdlib>
#include <stdexcept>

namespace quillmere {

CProgramResources::CProgramResources()
{
    const wchar_t* path = _wgetenv(L"QUILLMERE_EXE");
    if (path == nullptr) throw std::runtime_error("QUILLMERE_EXE names no program");
    m_path = path;
    m_module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (m_module == nullptr) throw std::runtime_error(Narrow(m_path) + ": " + Win32Reason(GetLastError()));
}

CProgramResources::~CProgramResources()
{
    FreeLibrary(m_module);
}

std::span<const WORD> CProgramResources::Find(const wchar_t* type, int id, UiLanguage language) const
{
    return FindResourceIn(m_module, type, id, language);
}

} // namespace quillmere
