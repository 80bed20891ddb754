#pragma once

#include <QProxyStyle>

namespace quillmere {

// The application's style with the spacing between a check box's or radio button's indicator and its text narrowed
// to half an average character of the dialog's font, as the controls' template widths allow for.
class CDialogStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit CDialogStyle(int labelSpacing);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

private:
    int m_nLabelSpacing;
};

} // namespace quillmere
