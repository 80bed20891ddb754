/*
 * Records each call before answering it, so that a test can check a question that was cancelled or
 * declined as well as one that was accepted.
 */
#include "tests/win/fake_services.h"

namespace quillmere {

std::optional<std::wstring> CFakeServices::ChooseOpenFile(HWND, const std::wstring& filter,
                                                          const std::wstring& folder)
{
    m_filters.push_back(filter);
    m_folders.push_back(folder);
    if (m_fileAnswers.empty()) return std::nullopt;
    const std::wstring answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    if (answer.empty()) return std::nullopt;
    return answer;
}

int CFakeServices::ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style)
{
    m_messages.push_back({text, caption, style, owner});
    // The mask keeps only the button bits of the style, so an icon does not hide a Yes/No box:
    // MB_ICONQUESTION | MB_YESNO is 0x24, and masked it is 4, MB_YESNO.
    if ((style & MB_TYPEMASK) != MB_YESNO) return IDOK;
    if (m_answers.empty()) return IDNO;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<std::string> CFakeServices::OpenFile(const std::wstring& path)
{
    m_opened.push_back(path);
    return m_openFailure;
}

} // namespace quillmere
