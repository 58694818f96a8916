// Rows of a picture split between threads. Each block is a run of neighbouring rows, so a thread writes one
// contiguous stretch of the raster; rows of a pattern cost about the same, so equal blocks keep the threads
// equally busy.

#include "engine/RowBlocks.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace ondix {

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
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<std::size_t>(blocks) - 1);
    for (int block = 1; block < blocks; ++block)
        helpers.emplace_back([&work, begin = blockStart(block), end = blockStart(block + 1)] { work(begin, end); });
    work(0, blockStart(1));
}

} // namespace ondix
