#include "cli/batch.h"

#include "cli/exit_status.h"
#include "cli/printable.h"
#include "quillmere/results.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <utility>

namespace {

// The outcomes of the files, filled by the pool's tasks in any order and taken in file order.
class COutcomes {
public:
    explicit COutcomes(std::size_t count) : m_outcomes(count) {}

    void Put(std::size_t index, CConvertOutcome outcome)
    {
        const std::lock_guard lock(m_mutex);
        m_outcomes[index] = std::move(outcome);
    }
    bool Ready(std::size_t index)
    {
        const std::lock_guard lock(m_mutex);
        return m_outcomes[index].has_value();
    }
    CConvertOutcome Take(std::size_t index)
    {
        const std::lock_guard lock(m_mutex);
        return *std::exchange(m_outcomes[index], std::nullopt);
    }

private:
    std::mutex m_mutex;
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

int RunBatch(const std::vector<std::string>& files, std::size_t jobs, CWorkPool& pool,
             const std::function<CConvertOutcome(const std::string&)>& convert, std::ostream& out, std::ostream& err)
{
    COutcomes outcomes(files.size());
    CTaskGroup conversions(pool);
    std::size_t handedOut = 0; // the files handed to the pool, or converted here, so far
    int worst = kOk;
    bool outputFailed = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The file in turn is converted here unless it is on the pool already; up to jobs - 1 files after it are.
        const bool here = handedOut == i;
        if (here) ++handedOut;
        for (; handedOut < files.size() && handedOut < i + std::max<std::size_t>(jobs, 1); ++handedOut)
            conversions.Submit([&, file = handedOut] { outcomes.Put(file, Convert(convert, files[file])); });
        if (here)
            outcomes.Put(i, Convert(convert, files[i]));
        else
            conversions.HelpUntil([&] { return outcomes.Ready(i); });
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
