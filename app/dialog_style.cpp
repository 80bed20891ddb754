/*
 * Answers the two label spacing queries with the pixel count given at construction and passes
 * other metrics to the underlying style.
 */
#include "app/dialog_style.h"

namespace quillmere {

CDialogStyle::CDialogStyle(int labelSpacing) : m_nLabelSpacing(labelSpacing) {}

int CDialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) return m_nLabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace quillmere
