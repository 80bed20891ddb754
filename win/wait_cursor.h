#pragma once

#include "win/win32_ids.h"

namespace quillmere {

// The busy cursor for as long as the object lives; the cursor before it comes back after.
class CWaitCursor {
public:
    CWaitCursor() : m_hPrevious(SetCursor(Cursor())) {}
    ~CWaitCursor() { SetCursor(m_hPrevious); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // The cursor a window under the mouse shows meanwhile.
    static HCURSOR Cursor() { return LoadCursorW(nullptr, IDC_WAIT); }

private:
    HCURSOR m_hPrevious;
};

} // namespace quillmere
