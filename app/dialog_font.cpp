#include "app/dialog_font.h"

#include "dialog/dialog_template.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <array>

namespace quillmere {

namespace {

// Proportional Japanese faces with metrics close to the template's, best first.
constexpr std::array kFallbackFaces{"IPAPGothic", "Noto Sans CJK JP", "VL PGothic"};

// Whether a family's Latin letters differ in width. A Japanese face whose letters all take half a square counts as
// fixed pitch here, though the font system calls it proportional for its two widths.
bool IsProportional(const QString& family)
{
    if (QFontDatabase::isFixedPitch(family)) return false;
    const QFontMetrics metrics(QFont(family, 9));
    return metrics.horizontalAdvance(QLatin1Char('i')) != metrics.horizontalAdvance(QLatin1Char('W'));
}

QStringList JapaneseProportionalFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
        if (!QFontDatabase::isPrivateFamily(family) && IsProportional(family)) families << family;
    return families;
}

} // namespace

QString ChooseDialogFace(const QString& templateFace, const QStringList& installed,
                         const std::function<QStringList()>& japaneseProportional)
{
    if (installed.contains(templateFace)) return templateFace;
    for (const char* face : kFallbackFaces)
        if (installed.contains(QString::fromUtf8(face))) return QString::fromUtf8(face);
    return japaneseProportional().value(0);
}

QFont DialogFont(const DialogTemplate& dialogTemplate)
{
    QFont font;
    const QString face = ChooseDialogFace(QString::fromUtf8(dialogTemplate.faceName), QFontDatabase::families(),
                                          JapaneseProportionalFamilies);
    if (!face.isEmpty()) font.setFamily(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

} // namespace quillmere
