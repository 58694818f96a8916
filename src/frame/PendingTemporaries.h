#pragma once

// The temporary files a process has under a name at this moment, so that an interrupted program leaves none
// behind. A file being written has no name while the system allows it (it is linked in only once complete);
// where a file system refuses that, or in the instant between linking it in and renaming it over the target,
// its temporary name is remembered here.
//
// This is the one table of the core that belongs to the process rather than to a caller: a signal handler can
// be handed nothing, so what it must clean up has to be where it can find it. The table has a fixed size and
// is read without locks or allocation, which keeps it safe to use from a signal handler.

namespace ondix {

/// Remembers the name of a temporary file that exists, or may exist in a moment, until it is forgotten.
/// Returns its place in the table, or −1 when the name is too long or the table full (the file is then
/// written as before, only not removed on an interrupt).
int RememberTemporary(const char *name) noexcept;

/// Forgets the temporary of that place (−1: nothing) once it is renamed or removed.
void ForgetTemporary(int place) noexcept;

/// Makes Ctrl+C (SIGINT), SIGTERM and a closed terminal (SIGHUP) remove the remembered temporary files first
/// and then end the program as the signal ends it. A signal the program was started to ignore, or one that
/// already has a handler, is left as it is. For a program's main function, once at start.
void RemoveTemporariesOnInterrupt();

} // namespace ondix
