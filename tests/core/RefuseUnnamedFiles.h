#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace ondix::test {

/// Makes the system refuse files without a name (open with O_TMPFILE) to this process and every program it
/// starts, with "Operation not supported", as file systems without them do (FAT, older NFS), so that a test
/// sees the writers take their named way. It cannot be undone: call it in a child process. Returns an empty
/// text, or why the refusal cannot be set up here.
inline std::string RefuseUnnamedFiles()
{
#if defined(__x86_64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
    return "this test knows the system calls of x86-64 and AArch64 only";
#endif
    // The kernel's own bit of O_TMPFILE (the C library's constant adds O_DIRECTORY to it), in the flags of
    // openat, through which the C library opens every file. Little-endian: the low word comes first.
    constexpr std::uint32_t kUnnamedBit = 020000000;
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamedBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter { static_cast<unsigned short>(sizeof program / sizeof program[0]), program };
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        return "a system-call filter cannot be set up here";
    return {};
}

} // namespace ondix::test
