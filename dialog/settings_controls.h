#pragma once

#include "dialog/dialog_settings.h"
#include "dialog/resource_ids.h"
#include "dialog/settings_choices.h"

namespace quillmere {

// The settings as the settings dialog's controls hold them: the checked radio button of each group and the check box.
// Made from the settings shown, it gives them back with what the dialog chose and keeps what it does not show.
class CSettingsControls {
public:
    explicit CSettingsControls(const DialogSettings& settings)
        : m_nLayout(RadioIndexOf<Layout>(kLayouts, settings.layout)),
          m_nLinks(RadioIndexOf<LinkRule>(kLinkRules, settings.links)),
          m_nEncoding(RadioIndexOf<EncodingMode>(kEncodings, settings.encoding)),
          m_bWriteStyleSheet(settings.writeStyleSheet), m_shown(settings)
    {
    }

    DialogSettings Settings() const
    {
        DialogSettings settings = m_shown;
        settings.layout = ValueAt<Layout>(kLayouts, m_nLayout);
        settings.links = ValueAt<LinkRule>(kLinkRules, m_nLinks);
        settings.encoding = ValueAt<EncodingMode>(kEncodings, m_nEncoding);
        settings.writeStyleSheet = m_bWriteStyleSheet;
        return settings;
    }

    // Between the members and the controls of the settings dialog, through the DDX_ functions of the face whose
    // CDataExchange dx is.
    template <typename DataExchange>
    void DoDataExchange(DataExchange& dx)
    {
        DDX_Radio(dx, IDC_LAYOUT_FRAMESET, m_nLayout);
        DDX_Radio(dx, IDC_LINKS_ALL, m_nLinks);
        DDX_Radio(dx, IDC_ENCODING_AUTO, m_nEncoding);
        DDX_Check(dx, IDC_WRITE_STYLESHEET, m_bWriteStyleSheet);
    }

    int m_nLayout;   // 0 frameset, 1 modern
    int m_nLinks;    // 0 all, 1 smart, 2 none
    int m_nEncoding; // 0 auto, 1 UTF-8, 2 CP932
    bool m_bWriteStyleSheet;

private:
    DialogSettings m_shown;
};

} // namespace quillmere
