#include "cli/batch.h"

#include "cli/exit_status.h"
#include "cli/printable.h"
#include "outline/file_failure.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <system_error>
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

// One file's outcome; an exception fails that file only.
CConvertOutcome Convert(const std::function<CConvertOutcome(const std::string&)>& convert, const std::string& file)
{
    try {
        return convert(file);
    } catch (const std::bad_alloc&) {
        return {kFileError, std::nullopt, {FailureLine(file, kOutOfMemory)}};
    } catch (const std::exception& e) {
        return {kFileError, std::nullopt, {FailureLine(file, e.what())}};
    }
}

} // namespace

int RunBatch(const std::vector<std::string>& files, unsigned jobs,
             const std::function<CConvertOutcome(const std::string&)>& convert, std::ostream& out, std::ostream& err)
{
    COutcomes outcomes(files.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) outcomes.Put(i, Convert(convert, files[i]));
    };
    std::vector<std::jthread> workers;
    const std::size_t threads = std::min<std::size_t>(jobs, files.size());
    try {
        while (threads > 1 && workers.size() < threads) workers.emplace_back(work);
    } catch (const std::system_error&) {
        // The system gives no more threads (a limit of processes or of memory): the ones started do the work.
    }
    int worst = kOk;
    bool outputFailed = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Without workers the files are converted here, one at a time.
        if (workers.empty()) outcomes.Put(i, Convert(convert, files[i]));
        const CConvertOutcome outcome = outcomes.Take(i);
        if (outcome.indexPath && !outputFailed) {
            out << Printable(*outcome.indexPath) << "\n" << std::flush;
            if (!out) {
                err << "quillmere-convert: standard output: " << std::strerror(errno) << "\n";
                outputFailed = true;
                worst = std::max<int>(worst, kFileError);
            }
        }
        for (const std::string& error : outcome.errors) err << error << "\n";
        err << std::flush;
        worst = std::max(worst, outcome.status);
    }
    return worst;
}
