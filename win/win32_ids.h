#pragma once

// The ids the dialog templates give their controls, strings and icon, and windows.h. windows.h defines IDOK,
// IDCANCEL, SC_MOVE and SC_CLOSE too, as macros of the same values, which must not rewrite the ids' declarations
// whichever of the two comes first.
#pragma push_macro("IDOK")
#pragma push_macro("IDCANCEL")
#pragma push_macro("SC_MOVE")
#pragma push_macro("SC_CLOSE")
#undef IDOK
#undef IDCANCEL
#undef SC_MOVE
#undef SC_CLOSE
#include "app/resource_ids.h"
#pragma pop_macro("IDOK")
#pragma pop_macro("IDCANCEL")
#pragma pop_macro("SC_MOVE")
#pragma pop_macro("SC_CLOSE")

#include "win/dialog_ids.h"

#include <windows.h>

namespace quillmere {


} // namespace quillmere
