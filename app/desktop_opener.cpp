#include "app/desktop_opener.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <thread>

namespace {

constexpr const char* kOpener = "xdg-open";

std::string LastLine(const QByteArray& output)
{
    const QList<QByteArray> lines = output.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (const QByteArray text = line->trimmed(); !text.isEmpty()) return text.toStdString();
    return {};
}

} // namespace

std::optional<std::string> CDesktopOpener::Open(const QByteArray& target)
{
    ReapEnded();
    // The opener's error output goes to a file rather than a pipe: a handler left running keeps writing to it
    // after the dialog has stopped reading.
    QTemporaryFile errors;
    if (!errors.open()) return errors.errorString().toLocal8Bit().toStdString();

    std::string reason;
    std::unique_ptr<CChildProcess> opener =
        CChildProcess::Start(kOpener, target.toStdString(), QFile::encodeName(errors.fileName()).toStdString(), reason);
    if (!opener) return reason;

    const auto deadline = std::chrono::steady_clock::now() + m_watch;
    for (;;) {
        if (const std::optional<CChildProcess::End> end = opener->CollectEnd()) {
            if (end->failure.empty()) return std::nullopt;
            errors.seek(0);
            const std::string said = LastLine(errors.readAll());
            return said.empty() ? end->failure : said;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            m_running.push_back(std::move(opener));
            return std::nullopt;
        }
        // The dialog repaints meanwhile, as the message box it answered has just closed over it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void CDesktopOpener::ReapEnded()
{
    std::erase_if(m_running,
                  [](const std::unique_ptr<CChildProcess>& opener) { return opener->CollectEnd().has_value(); });
}
