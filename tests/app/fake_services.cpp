/*
 * Plays the user and the browser for the dialog under test: each call is recorded first and then
 * answered from a queue or a preset result.
 */
#include "fake_services.h"

#include "dialog/resource_ids.h"

#include <QWidget>

namespace quillmere {

std::optional<QString> CFakeServices::GetOpenFileName(QWidget*, const QString& filter, const QString& folder)
{
    m_filters << filter;
    m_folders << folder;
    if (m_fileAnswers.empty()) return std::nullopt;
    const QString answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
}

int CFakeServices::MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style)
{
    m_messages.push_back({text, caption, style, owner != nullptr ? owner->windowTitle() : QString()});
    // A box without Yes and No returns before the queue is touched, so an answer queued for a
    // later question is not used up by it.
    if ((style & MB_TYPEMASK) != MB_YESNO) return IDOK;
    if (m_answers.empty()) return IDNO;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<std::string> CFakeServices::OpenUrl(const QUrl& url)
{
    m_opened.push_back(url);
    return m_openFailure;
}

} // namespace quillmere
