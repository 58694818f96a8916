// Rows of a picture split between threads. Each block is a run of neighbouring rows, so a thread writes one
// contiguous stretch of the raster; rows of a pattern cost about the same, so equal blocks keep the threads
// equally busy.

#include "engine/RowBlocks.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace ondix {

namespace {

/// Joins the threads on every way out of the scope, also when the calling thread's own block throws.
class JoinedThreads {
public:
    explicit JoinedThreads(std::size_t count) { m_threads.reserve(count); }
    ~JoinedThreads()
    {
        for (std::thread &thread : m_threads)
            thread.join();
    }
    JoinedThreads(const JoinedThreads &) = delete;
    JoinedThreads &operator=(const JoinedThreads &) = delete;

    template <class Work> void start(Work work) { m_threads.emplace_back(std::move(work)); }

private:
    std::vector<std::thread> m_threads;
};

} // namespace

int AllCores()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ForRowBlocks(int count, int threads, const std::function<void(int begin, int end)> &work)
{
    const int blocks = std::clamp(threads, 1, std::max(count, 1));
    if (blocks == 1) {
        work(0, count);
        return;
    }
    auto blockStart = [&](int block) { return static_cast<int>(static_cast<long long>(count) * block / blocks); };
    JoinedThreads helpers(static_cast<std::size_t>(blocks) - 1);
    int block = 1;
    try {
        for (; block < blocks; ++block)
            helpers.start([&work, begin = blockStart(block), end = blockStart(block + 1)] { work(begin, end); });
    } catch (const std::system_error &) {
        // No thread to be had (a platform without threads, or none left): the calling thread does the rest.
    }
    for (int rest = block; rest < blocks; ++rest)
        work(blockStart(rest), blockStart(rest + 1));
    work(0, blockStart(1));
}

} // namespace ondix
