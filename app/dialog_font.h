#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

namespace quillmere {

struct DialogTemplate;

// The family a dialog is drawn in: the template's face where it is installed, else the first installed of
// IPAPGothic, Noto Sans CJK JP and VL PGothic, else the first that japaneseProportional lists (installed proportional
// families that cover Japanese; asked only then), else an empty name, which leaves the choice to the font system.
QString ChooseDialogFace(const QString& templateFace, const QStringList& installed,
                         const std::function<QStringList()>& japaneseProportional);

// The template's font, with its face chosen from the families the font system offers.
QFont DialogFont(const DialogTemplate& dialogTemplate);

} // namespace quillmere
