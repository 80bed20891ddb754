#pragma once

#include "win/win32_ids.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillmere {

// Where the font face of a dialog template ("ＭＳ Ｐゴシック") is in the template: its characters from begin up to
// end (in 16-bit units from the template's start), and the first control's record. A template without a font
// has none.
struct DialogTemplateFace {
    std::size_t begin;
    std::size_t end;
    std::size_t controls;
};
std::optional<DialogTemplateFace> FindTemplateFace(std::span<const WORD> dialogTemplate);

// The face the dialog is drawn in: the template's where it is installed (installed tells), else the first installed
// of the systems' Japanese user interface faces, else the first proportional Japanese face the system has
// (japaneseProportional), else the template's, which the system then maps.
std::wstring ChooseDialogFace(const std::wstring& templateFace,
                              const std::function<bool(const std::wstring& face)>& installed,
                              const std::function<std::wstring()>& japaneseProportional);

// A copy of the template (plain or extended) with face in place of its font face; a template without a font as it is.
std::vector<WORD> TemplateWithFace(std::span<const WORD> dialogTemplate, const std::wstring& face);
// A copy of the template in the face ChooseDialogFace gives on this system.
std::vector<WORD> TemplateInDialogFace(std::span<const WORD> dialogTemplate);

} // namespace quillmere
