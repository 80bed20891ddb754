#include "cli/batch.h"

#include "cli/exit_status.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <utility>

namespace {

// The outcomes of the files, filled by the workers in any order and taken in file order.
class COutcomes {
public:
    explicit COutcomes(std::size_t count) : m_outcomes(count) {}

    void Put(std::size_t index, CConvertOutcome outcome)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_outcomes[index] = std::move(outcome);
        }
        m_ready.notify_all();
    }

    CConvertOutcome Take(std::size_t index)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_outcomes[index].has_value(); });
        return *std::exchange(m_outcomes[index], std::nullopt);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::optional<CConvertOutcome>> m_outcomes;
};

// One file's outcome; an exception, such as running out of memory, fails that file only.
CConvertOutcome Convert(const std::function<CConvertOutcome(const std::string&)>& convert, const std::string& file)
{
    try {
        return convert(file);
    } catch (const std::exception& e) {
        return {kFileError, std::nullopt, {file + ": " + e.what()}};
    }
}

} // namespace

int RunBatch(const std::vector<std::string>& files, unsigned jobs,
             const std::function<CConvertOutcome(const std::string&)>& convert, std::ostream& out, std::ostream& err)
{
    COutcomes outcomes(files.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> workers;
    const std::size_t threads = std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(files.size(), 1));
    for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < files.size(); i = next++) outcomes.Put(i, Convert(convert, files[i]));
        });
    }
    int worst = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const CConvertOutcome outcome = outcomes.Take(i);
        if (outcome.indexPath) out << *outcome.indexPath << "\n" << std::flush;
        for (const std::string& error : outcome.errors) err << error << "\n";
        err << std::flush;
        worst = std::max(worst, outcome.status);
    }
    return worst;
}
