#pragma once

#include <functional>

namespace ondix {

/// The number of threads the engine uses when the caller does not choose: every core the machine reports.
int AllCores();

/// Runs work(begin, end) over consecutive blocks that together cover 0 .. count − 1, one block per thread, with
/// up to `threads` threads (the calling thread among them), and returns when every block is done. With one
/// thread, or a single row, the work runs on the calling thread alone. The blocks must write to places no other
/// block touches; then the result is the same for any number of threads.
void ForRowBlocks(int count, int threads, const std::function<void(int begin, int end)> &work);

} // namespace ondix
