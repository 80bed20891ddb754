#pragma once

namespace quillmere {

// Marks a text of the code for the translation tools, which read TextToTranslate as they read QT_TRANSLATE_NOOP
// (app/CMakeLists.txt): the text stays itself here, and each face shows it through its translation in context.
constexpr const char* TextToTranslate([[maybe_unused]] const char* context, const char* source)
{
    return source;
}

} // namespace quillmere
