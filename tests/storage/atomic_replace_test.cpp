#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <random>

#include "storage/atomic_replace.hpp"
#include "storage/kept_file.hpp"
#include "support/storage_fixture.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

using AtomicReplace = StorageFolder;

TEST_F(AtomicReplace, ReplacesAndKeepsPermissionBitsAndLeavesNoTemporary) {
    const fs::path file = root / "new" / "folder" / "kept.txt";
    // An empty result means success. The two missing folders are made on the way.
    ASSERT_EQ(replaceFile(file, "one\n"), std::nullopt);
    EXPECT_EQ(contents(file), "one\n");
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all)
        << "a folder the game makes is private";
    // The rename puts a new file in place, which would bring its own mode with it. 0640 is set by
    // hand so that a mode carried over can be told from a default one.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(replaceFile(file, "two\n"), std::nullopt);
    EXPECT_EQ(contents(file), "two\n");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(names(file.parent_path()), std::set<std::string>{"kept.txt"});
}

// A link keeps pointing where it pointed, and what it points at gets the new text;
// relative links count from their own folder, chains are followed to the end.
TEST_F(AtomicReplace, ASymbolicLinkIsKeptAndItsTargetReplaced) {
    const fs::path elsewhere = root / "synced" / "real.txt";
    write(elsewhere, "old\n");
    fs::create_directories(root / "data");
    fs::create_symlink("../synced/real.txt", root / "data" / "relative");
    fs::create_symlink(root / "data" / "relative", root / "data" / "chain");
    // The target does not exist yet; saving through the link has to create it, not replace the
    // link.
    fs::create_symlink(root / "synced" / "missing.txt", root / "data" / "dangling");
    const struct {
        const char* link;
        fs::path target;
    } cases[] = {
        {"relative", elsewhere},
        {"chain", elsewhere},
        {"dangling", root / "synced" / "missing.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const fs::path link = root / "data" / c.link;
        const fs::path before = fs::read_symlink(link);
        // The text differs for each link, so what an earlier case left in the shared target cannot
        // pass for this one.
        ASSERT_EQ(replaceFile(link, std::string("via ") + c.link), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), before);
        EXPECT_EQ(contents(c.target), std::string("via ") + c.link);
    }
    // The temporaries belong in the target's folder, so that is where a forgotten one would show.
    EXPECT_EQ(names(root / "synced"), (std::set<std::string>{"missing.txt", "real.txt"}));
    // A link to itself: following it must end with an error instead of going on for ever.
    fs::create_symlink("loop", root / "data" / "loop");
    const auto loop = replaceFile(root / "data" / "loop", "x");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->reason, "Too many levels of symbolic links");
}

TEST_F(AtomicReplace, TheTemporaryNameStaysWithinTheFileNameLimit) {
    // The longest name the system takes. Any prefix put before it would be too long, so the
    // temporary's name has to be cut.
    const std::string longest(NAME_MAX, 'n');
    const fs::path file = root / longest;
    ASSERT_EQ(replaceFile(file, "a name of 255 bytes\n"), std::nullopt);
    EXPECT_EQ(contents(file), "a name of 255 bytes\n");

    const std::string utf8 = "\xc3\xa9\xc3\xa9\xc3\xa9";  // three two-byte letters
    // The prefix with process 42 and counter 7 takes 18 bytes, and the letters 6 more, so 24 fits
    // all. At 23 there is room for 5 bytes, but the third letter would be split, so only two stay,
    // 22 bytes in all. At 19 not even one letter fits, and at 10 the prefix itself is cut.
    const struct {
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {24, ".velmora-tmp.42.7.\xc3\xa9\xc3\xa9\xc3\xa9"},
        {23, ".velmora-tmp.42.7.\xc3\xa9\xc3\xa9"},
        {22, ".velmora-tmp.42.7.\xc3\xa9\xc3\xa9"},
        {19, ".velmora-tmp.42.7."},
        {10, ".velmora-t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(temporaryName(utf8, 42, 7, c.limit), c.expected) << c.limit;
        EXPECT_LE(temporaryName(utf8, 42, 7, c.limit).size(), c.limit);
    }
}

// The file is the old or the new one, whole, wherever the saving process dies; the
// temporary it leaves is removed by the next start, and nothing of a live process is.
TEST_F(AtomicReplace, AKillAtEachStepLeavesTheOldOrTheNewFileWhole) {
    const fs::path file = root / "kept.txt";
    // The texts differ in length and in every line, so a mixture of them equals neither.
    const std::string oldText = "old\n" + std::string(100000, 'o');
    const std::string newText = "new\n" + std::string(200000, 'n');
    // Static, so that the step callback can read it without capturing anything.
    static ReplaceStep stopAt;
    for (const ReplaceStep step :
         {ReplaceStep::temporaryCreated, ReplaceStep::written, ReplaceStep::flushed,
          ReplaceStep::closed, ReplaceStep::renamed, ReplaceStep::folderFlushed}) {
        SCOPED_TRACE(static_cast<int>(step));
        write(file, oldText);
        stopAt = step;
        // SIGKILL cannot be caught, so the child gets no chance to clean up, just as in a real
        // crash.
        const int status = inChild([&] {
            replaceFile(file, newText, [](ReplaceStep reached) {
                if (reached == stopAt) {
                    ::raise(SIGKILL);
                }
            });
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status));
        // Relies on the order of the enum: the steps from renamed on must come after the others.
        const bool renamed = step >= ReplaceStep::renamed;
        EXPECT_EQ(contents(file), renamed ? newText : oldText);
        // Before the rename there are two names, the file and its temporary, and the cleanup
        // removes one. After it the temporary has become the file, so nothing is left to remove.
        const std::size_t leftover = renamed ? 1 : 2;
        EXPECT_EQ(names(root).size(), leftover);
        EXPECT_EQ(removeStaleTemporaries(root), static_cast<int>(leftover - 1));
        EXPECT_EQ(names(root), std::set<std::string>{"kept.txt"});
    }
    // A temporary of a process still running stays.
    write(root / (".velmora-tmp." + std::to_string(::getpid()) + ".0.kept.txt"), "busy");
    // The name carries this test's own process number, which is alive, so the cleanup must not
    // touch it.
    EXPECT_EQ(removeStaleTemporaries(root), 0);
    EXPECT_EQ(names(root).size(), 2u);
}

// An editor's save killed before its rename leaves a temporary beside the level; the next
// save in that folder, of any file, removes it.
TEST_F(AtomicReplace, TheNextSaveRemovesWhatAKilledSaveLeft) {
    const fs::path level = root / "levels" / "mine.lvl";
    write(level, "old\n");
    const int status = inChild([&] {
        replaceFile(level, "new\n", [](ReplaceStep reached) {
            if (reached == ReplaceStep::written) {
                ::raise(SIGKILL);
            }
        });
        return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(names(level.parent_path()).size(), 2u);
    ASSERT_EQ(replaceFile(root / "levels" / "other.lvl", "x\n"), std::nullopt);
    EXPECT_EQ(names(level.parent_path()), (std::set<std::string>{"mine.lvl", "other.lvl"}));
    EXPECT_EQ(contents(level), "old\n");
}

// Random kills of a process that saves in a loop: every file left is one of the texts
// whole. Rounds from VELMORA_KILL_ROUNDS (default 60), figures on standard output.
TEST_F(AtomicReplace, AKillLoopNeverLeavesAPartFile) {
    const char* wanted = std::getenv("VELMORA_KILL_ROUNDS");
    const int rounds = wanted != nullptr ? std::atoi(wanted) : 60;
    const fs::path file = root / "kept.txt";
    const std::string texts[] = {"A\n" + std::string(300000, 'a'), "B\n" + std::string(5000, 'b')};
    ASSERT_EQ(replaceFile(file, texts[0]), std::nullopt);
    // A fixed seed repeats the same delays, though where in a save a kill lands still depends on
    // scheduling.
    std::mt19937 random(12345);
    int leftTemporaries = 0;
    int sawA = 0;
    int sawB = 0;
    int whole = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot run on into the test's own checks; only
        // the kill ends it.
        if (child == 0) {
            for (unsigned i = 0;; ++i) {
                replaceFile(file, texts[i % 2]);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after waitpid, when the child is gone for certain. Until it is reaped its process
        // number still exists, and its temporary could pass for that of a live process.
        const std::string found = contents(file);
        whole += found == texts[0] || found == texts[1];
        sawA += found == texts[0];
        sawB += found == texts[1];
        leftTemporaries += removeStaleTemporaries(root);
        // Stops at the first round that leaves something behind, before later rounds cover it up.
        ASSERT_EQ(names(root), std::set<std::string>{"kept.txt"});
    }
    EXPECT_EQ(whole, rounds);
    std::printf(
        "kill loop: %d kills, %d files whole (%d of A, %d of B), %d temporaries left by "
        "killed saves and removed\n",
        rounds, whole, sawA, sawB, leftTemporaries);
}

// A file-size limit: the game lives on (the signal is ignored), the save fails with the
// system's reason, the old file stays and no temporary is left.
TEST_F(AtomicReplace, AFileSizeLimitFailsTheSaveAndKillsNothing) {
    const fs::path file = root / "kept.txt";
    write(file, "old\n");
    const int status = inChild([&] {
        // Set in the child because a lowered hard limit cannot be raised again without privilege
        // and would hit the tests that follow. 100000 bytes are well past the 4096 allowed.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto failure = replaceFile(file, std::string(100000, 'x'));
        return failure && failure->reason == "File too large" && failure->place == root ? 0 : 1;
    });
    // Ending by a signal is reported apart from a wrong result, since surviving the limit is half
    // of what is tested.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents(file), "old\n");
    EXPECT_EQ(names(root), std::set<std::string>{"kept.txt"});
}

// A full disk, made real: a tiny private tmpfs in a mount namespace of a child. Skipped
// where the machine does not allow a mount namespace.
TEST_F(AtomicReplace, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    const int status = inChild([&] {
        // Making the mounts private first keeps the tmpfs from showing up outside the child. It
        // covers the test folder only there and goes away with the child's namespace.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", root.c_str(), "tmpfs", 0, "size=64k") != 0) {
            // An exit code of its own for "cannot be tested here"; 2, 3 and 4 tell which check
            // failed.
            return 77;
        }
        const fs::path file = root / "kept.txt";
        if (replaceFile(file, "old\n")) {
            return 2;
        }
        // One MiB cannot fit into 64 KiB, so the write runs out of space while the old file is
        // still in place.
        const auto failure = replaceFile(file, std::string(1 << 20, 'x'));
        if (!failure || failure->reason != "No space left on device") {
            return 3;
        }
        return contents(file) == "old\n" && names(root) == std::set<std::string>{"kept.txt"} ? 0
                                                                                             : 4;
    });
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no private mount namespace here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
