// How AddressSanitizer keeps memory in the fuzzers, for every run of them (the bounded ones of build.sh and a
// long one started by hand; ASAN_OPTIONS given when starting one still takes precedence).
//
// A fuzzer's memory grew by about a gigabyte in ten minutes without a leak in the program: every input is
// handled in a few hundred small allocations (fuzz_render_options: about 190, in Qt's command-line parser),
// and AddressSanitizer holds back freed memory to catch its use after the free (the quarantine, 256 MB of
// requested bytes by default, several times that in pages for small blocks with their red zones), and keeps
// the call stack of every allocation, which through libraries built without frame pointers (Qt, the C++
// library) picks up stray stack words and is new almost every time. A quarantine of 32 MB still catches a use
// of memory freed within the last tens of thousands of allocations, and two frames of each stack name the
// allocating function; run a reported input again with ASAN_OPTIONS=malloc_context_size=30 for whole stacks.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=32:malloc_context_size=2";
}
