#pragma once

#include "win/dialog_services.h"

#include <deque>
#include <vector>

namespace quillmere {

struct ShownMessage {
    std::wstring text;
    std::wstring caption;
    UINT style;
    HWND owner;
};

// Answers the dialog's questions from queues and records what it showed and opened, as the Qt dialog's tests answer
// theirs.
class CFakeServices : public IDialogServices {
public:
    // Each open-file dialog takes the next answer; an empty string or an empty queue is a cancel.
    std::deque<std::wstring> m_fileAnswers;
    // Each Yes/No box takes the next answer; an empty queue answers No. Boxes with OK only take none.
    std::deque<int> m_answers;
    // What every OpenFile answers: none opens the file, a reason fails.
    std::optional<std::string> m_openFailure;

    std::vector<std::wstring> m_filters;
    std::vector<std::wstring> m_folders; // where each open-file dialog opened
    std::vector<ShownMessage> m_messages;
    std::vector<std::wstring> m_opened;

    std::optional<std::wstring> ChooseOpenFile(HWND owner, const std::wstring& filter,
                                               const std::wstring& folder) override;
    int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) override;
    std::optional<std::string> OpenFile(const std::wstring& path) override;
};

} // namespace quillmere
