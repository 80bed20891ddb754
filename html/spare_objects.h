#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace quillmere {

// Objects whose buffers are worth keeping from one task of the pool to the next (tables of a character or a bucket
// each, lists grown to a task's size): a task takes a spare one, or a new one when there is none, and gives it back
// when it is done, so that its buffers are neither taken fresh from the system nor cleared whole for every task.
// Safe on several threads at once.
template <typename T>
class CSpareObjects {
public:
    std::unique_ptr<T> Take()
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_spares.empty()) {
                std::unique_ptr<T> object = std::move(m_spares.back());
                m_spares.pop_back();
                return object;
            }
        }
        return std::make_unique<T>();
    }
    void Give(std::unique_ptr<T> object)
    {
        const std::lock_guard lock(m_mutex);
        m_spares.push_back(std::move(object));
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<T>> m_spares;
};

} // namespace quillmere
