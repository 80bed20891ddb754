// The dialogs as their templates give them: every control of the main dialog (template 102) and of the About box
// (template 100) with its kind, text, rectangle and styles, against the live dialog, and room for every label.

#include "dialog_fixture.h"
#include "label_room.h"

#include "app/about_dlg.h"
#include "app/settings_dlg.h"
#include "app/group_box.h"
#include "dialog/resource_ids.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>

namespace quillmere {

namespace {

enum Flag : unsigned {
    kTabStop = 1,
    kGroup = 2,
    kDisabled = 4,
    kBorder = 8,
    kDefault = 16, // the default push button
};

struct Expected {
    int id;
    const char* className;
    const char* text;
    int x, y, cx, cy;
    unsigned flags;
};

// Template 102, control by control in template order.
const Expected kMain[] = {
    {2, "QPushButton", "終了", 9, 108, 66, 15, kTabStop},
    {1000, "QPushButton", "読み込み", 9, 12, 66, 15, kTabStop},
    {1001, "QPushButton", "書き出し", 9, 34, 66, 15, kTabStop | kDisabled},
    {-1, "quillmere::CGroupBox", "出力オプション", 81, 6, 95, 118, 0},
    {1002, "QCheckBox", "自己リンクを無くす", 86, 19, 73, 12, kTabStop},
    {1003, "QCheckBox", "スタイルシート適用", 86, 34, 72, 10, kTabStop},
    {1004, "QLineEdit", "", 86, 47, 69, 14, kBorder | kTabStop},
    {-1, "quillmere::CGroupBox", "分割レベル", 86, 65, 84, 25, 0},
    {1006, "QRadioButton", "無し", 89, 74, 24, 12, kGroup},
    {1007, "QRadioButton", "１", 116, 74, 15, 12, 0},
    {1008, "QRadioButton", "２", 134, 74, 15, 12, 0},
    {1009, "QRadioButton", "３", 152, 74, 15, 12, 0},
    {1005, "QCheckBox", "項目番号をふる", 86, 95, 72, 10, kTabStop},
    {1010, "QCheckBox", "タグを許可する", 86, 110, 72, 10, kTabStop},
};

// Template 100. The icon is shown at its own size, so only its position is the template's.
const Expected kAbout[] = {
    {-1, "QLabel", "", 11, 17, 20, 20, 0},
    {-1, "QLabel", "Quillmere Version 1.6", 40, 10, 119, 8, kGroup},
    {-1, "QLabel", nullptr, 40, 25, 119, 8, kGroup}, // its text is the program's own
    {1, "QPushButton", "OK", 178, 7, 50, 14, kGroup | kTabStop | kDefault},
};

// Pixels per 4 horizontal and 8 vertical dialog units of a font: half the average width of the 52 Latin letters,
// rounded up from half a pixel, and the font's line height.
QSizeF BaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {static_cast<qreal>((letters / 26 + 1) / 2), static_cast<qreal>(metrics.height())};
}

int Scale(int units, qreal base, int per)
{
    return static_cast<int>(std::floor(units * base / per + 0.5));
}

QRect Pixels(const QSizeF& base, int x, int y, int cx, int cy)
{
    return {Scale(x, base.width(), 4), Scale(y, base.height(), 8), Scale(cx, base.width(), 4),
            Scale(cy, base.height(), 8)};
}

void CompareControls(const CDialog& dialog, std::span<const Expected> expected)
{
    const QSizeF base = BaseUnits(dialog.font());
    QCOMPARE(dialog.Controls().size(), expected.size());
    QButtonGroup* radioGroup = nullptr;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        QWidget* w = dialog.Controls()[i].widget;
        const QString where = QStringLiteral("control %1 (%2)").arg(i + 1).arg(e.id);
        QVERIFY2(w->parentWidget() == &dialog, qPrintable(where));
        QCOMPARE(dialog.Controls()[i].tmpl->id, e.id);
        if (e.id != -1) QCOMPARE(dialog.GetDlgItem(e.id), w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QString::fromLatin1(e.className));
        if (e.text != nullptr)
            QCOMPARE(TextOf(w), QString::fromUtf8(e.text));
        else
            QVERIFY2(!TextOf(w).isEmpty(), qPrintable(where));
        const QRect rect = Pixels(base, e.x, e.y, e.cx, e.cy);
        if (qobject_cast<QLabel*>(w) != nullptr && !qobject_cast<QLabel*>(w)->pixmap().isNull())
            QCOMPARE(w->pos(), rect.topLeft());
        else
            QCOMPARE(w->geometry(), rect);
        QVERIFY2(w->isVisible(), qPrintable(where));
        QCOMPARE(w->isEnabled(), (e.flags & kDisabled) == 0);
        QCOMPARE((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, (e.flags & kTabStop) != 0);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(edit->hasFrame(), (e.flags & kBorder) != 0);
            QCOMPARE(edit->maxLength(), 32767); // no text limit
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->isDefault(), (e.flags & kDefault) != 0);
            QVERIFY(!button->autoDefault());
        }
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->pixmap().isNull())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        // Radio buttons check each other out within their template group: a group mark starts a new one.
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            QVERIFY(radio->group() != nullptr);
            if ((e.flags & kGroup) != 0)
                QVERIFY(radio->group() != radioGroup);
            else
                QCOMPARE(radio->group(), radioGroup);
            radioGroup = radio->group();
        }
    }
}

} // namespace

class TemplateTests : public QObject {
    Q_OBJECT

private slots:
    void mainDialogIsTemplate102()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        QCOMPARE(f.m_dlg->windowTitle(), QStringLiteral("階層テキスト→HTML"));
        QCOMPARE(f.m_dlg->size(), Pixels(BaseUnits(f.m_dlg->font()), 0, 0, 183, 131).size());
        CompareControls(*f.m_dlg, kMain);
    }

    void aboutBoxIsTemplate100()
    {
        CAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(about.windowTitle(), QStringLiteral("Quillmereのﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(about.size(), Pixels(BaseUnits(about.font()), 0, 0, 235, 55).size());
        CompareControls(about, kAbout);
    }

    void dialogsAreDrawnInTheExpectedFace()
    {
        const QString expected = qEnvironmentVariable("QUILLMERE_EXPECTED_FACE");
        if (expected.isEmpty()) QSKIP("QUILLMERE_EXPECTED_FACE names the face the installed fonts lead to");
        DialogFixture f;
        QVERIFY(f.IsUp());
        QCOMPARE(QFontInfo(f.m_dlg->font()).family(), expected);
        // The dialog units are those of the face in use.
        const QFontMetrics metrics(QFont(expected, 9));
        const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(f.m_dlg->BaseUnits().cx, (letters / 26 + 1) / 2);
        QCOMPARE(f.m_dlg->BaseUnits().cy, metrics.height());
    }

    void everyLabelFitsItsControl()
    {
        DialogFixture f;
        QVERIFY(f.IsUp());
        CheckLabelsFit(*f.m_dlg);
        CAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CheckLabelsFit(about);
        CSettingsDlg settings{DialogSettings{}};
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        CheckLabelsFit(settings);
    }
};

} // namespace quillmere

using namespace quillmere;

QTEST_MAIN(TemplateTests)
#include "template_tests.moc"
