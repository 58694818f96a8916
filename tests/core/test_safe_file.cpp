// The safe writer's temporary files: unseen while they are written where the system allows files without a
// name, under a short hidden name where it refuses them, and in both cases never left behind, neither by a
// preparation that is dropped nor by Ctrl+C or a kill; an older file is replaced only by a complete new one.
#include "RefuseUnnamedFiles.h"
#include "TempDir.h"

#include "frame/PendingTemporaries.h"
#include "frame/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ondix::LinkPolicy;
using ondix::StagedFile;
using ondix::test::TempDir;

enum class Temporaries { Unnamed, Named };

std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

long hiddenTemporaries(const std::filesystem::path &folder)
{
    const std::vector<std::string> names = namesIn(folder);
    return std::count_if(
        names.begin(), names.end(), [](const std::string &name) { return name.rfind(".ondix-", 0) == 0; });
}

std::string contents(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SafeFile : public testing::TestWithParam<Temporaries> {
protected:
    bool named() const { return GetParam() == Temporaries::Named; }

    /// In a child process, to which the file systems refuse files without a name when the writer must take
    /// its named way.
    void refuseUnnamedWhereAsked() const
    {
        if (!named())
            return;
        if (const std::string why = ondix::test::RefuseUnnamedFiles(); !why.empty()) {
            std::cerr << why;
            std::_Exit(90);
        }
    }

    /// Runs the check as the file systems here allow, or in a child process that has to write named files.
    template <class Check> void withTemporaries(Check check)
    {
        if (!named()) {
            check();
            return;
        }
        EXPECT_EXIT(
            {
                refuseUnnamedWhereAsked();
                check();
                std::exit(testing::Test::HasFailure() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
    }

    TempDir dir;
};

TEST_P(SafeFile, PreparedFilesShowOnlyOnceCommitted)
{
    std::ofstream(dir / "old.txt") << "older";
    std::filesystem::permissions(dir / "old.txt", std::filesystem::perms(0640));
    withTemporaries([&] {
        StagedFile replacing(dir / "old.txt", "newer", LinkPolicy::WriteThrough);
        StagedFile adding(dir / "new.txt", "new", LinkPolicy::WriteThrough);
        ASSERT_TRUE(replacing.result().ok()) << replacing.result().reason;
        ASSERT_TRUE(adding.result().ok()) << adding.result().reason;
        EXPECT_EQ(hiddenTemporaries(dir.path()), named() ? 2 : 0);
        EXPECT_EQ(contents(dir / "old.txt"), "older");
        EXPECT_FALSE(std::filesystem::exists(dir / "new.txt"));

        EXPECT_TRUE(replacing.commit().ok());
        EXPECT_TRUE(adding.commit().ok());
        {
            const StagedFile dropped(dir / "dropped.txt", "never committed", LinkPolicy::WriteThrough);
        }
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> { "new.txt", "old.txt" }));
        EXPECT_EQ(contents(dir / "old.txt"), "newer");
        EXPECT_EQ(contents(dir / "new.txt"), "new");
        EXPECT_EQ(std::filesystem::status(dir / "old.txt").permissions(), std::filesystem::perms(0640));
    });
}

TEST_P(SafeFile, AnInterruptRemovesTheTemporariesAndEndsTheProgram)
{
    std::ofstream(dir / "old.txt") << "older";
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                refuseUnnamedWhereAsked();
                std::signal(signal, SIG_DFL); // as for a program started from a terminal
                ondix::RemoveTemporariesOnInterrupt();
                const StagedFile replacing(dir / "old.txt", "newer", LinkPolicy::WriteThrough);
                const StagedFile adding(dir / "new.txt", "new", LinkPolicy::WriteThrough);
                if (!replacing.result().ok() || !adding.result().ok()
                    || hiddenTemporaries(dir.path()) != (named() ? 2 : 0))
                    std::_Exit(91);
                std::raise(signal);
                std::_Exit(92); // not reached: the signal ends the program once the files are gone
            },
            testing::KilledBySignal(signal), "");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> { "old.txt" }));
        EXPECT_EQ(contents(dir / "old.txt"), "older");
    }
}

TEST(SafeFileInterrupt, ASignalThatIsIgnoredStaysIgnored)
{
    // A program started in the background by a script ignores Ctrl+C; it must go on doing so.
    EXPECT_EXIT(
        {
            std::signal(SIGINT, SIG_IGN);
            ondix::RemoveTemporariesOnInterrupt();
            std::raise(SIGINT);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Temporaries, SafeFile, testing::Values(Temporaries::Unnamed, Temporaries::Named),
    [](const testing::TestParamInfo<Temporaries> &info) {
        return info.param == Temporaries::Unnamed ? "Unnamed" : "NamedWhereRefused";
    });

} // namespace
