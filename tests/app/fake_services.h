#pragma once

#include "app/dialog_services.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <vector>

struct ShownMessage {
    QString text;
    QString caption;
    unsigned style;
    QString ownerCaption; // the owner's window caption while the box was up
};

// Answers the dialog's questions from queues and records what it showed and opened.
class CFakeServices : public IDialogServices {
public:
    // Each open-file dialog takes the next answer; an empty string or an empty queue is a cancel.
    std::deque<QString> m_fileAnswers;
    // Each Yes/No box takes the next answer; an empty queue answers No. Boxes with OK only take none.
    std::deque<int> m_answers;
    // What every OpenUrl answers: none opens the page, a reason fails.
    std::optional<std::string> m_openFailure;

    QStringList m_filters;
    QStringList m_folders; // where each open-file dialog opened
    std::vector<ShownMessage> m_messages;
    std::vector<QUrl> m_opened;

    std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter, const QString& folder) override;
    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style) override;
    std::optional<std::string> OpenUrl(const QUrl& url) override;
};
