#pragma once

#include <QPoint>
#include <QSize>

namespace quillmere {

// Where the icon of a minimised window is drawn: centred in the client area, the odd pixel to the right and below,
// with the division rounding toward zero as integer division does.
constexpr QPoint MinimisedIconPosition(const QSize& client, const QSize& icon)
{
    return {(client.width() - icon.width() + 1) / 2, (client.height() - icon.height() + 1) / 2};
}

} // namespace quillmere
