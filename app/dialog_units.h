#pragma once

#include <QRect>

class QFont;

namespace quillmere {

// Pixels per 4 horizontal and per 8 vertical dialog units: the average width of the letters "A".."Z", "a".."z"
// and the height of the dialog's font.
struct DialogBaseUnits {
    int cx;
    int cy;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle in dialog units, in pixels. Each coordinate is scaled with rounding to the nearest pixel.
QRect MapDialogRect(const DialogBaseUnits& units, const QRect& dialogUnits);

} // namespace quillmere
