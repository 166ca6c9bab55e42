/*
 * Checks how a kept file is read, edited, removed and locked by comparing the returned outcome
 * with what is then on disk under the fixture's root. An edit hands its callback what could be
 * read; the callback returns the new text, or none, and a flag asking for the old file to be moved
 * aside. Locking is tested across processes, with children reporting back through their exit
 * codes. The remaining cases cover symbolic links and names already at the length limit.
 */
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <thread>

#include "storage/file_lock.hpp"
#include "storage/kept_aside.hpp"
#include "storage/kept_file.hpp"
#include "support/storage_fixture.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

using KeptFile = StorageFolder;

// An edit replaces the whole file, so the existing text has to be returned along with the new
// line. The false means the old file need not be kept aside.
KeptFileEdit appendLine(const WholeFile& current, const std::string& line) {
    return {current.text + line + "\n", false};
}

// The 2000-byte file is twice the limit, so the callback sees it as unreadable with only the first
// 1000 bytes. Its flag is false, yet the file is still moved aside: being unreadable is reason
// enough, because the callback never saw the rest of the content.
TEST_F(KeptFile, AnUnreadableFileIsMovedAsideNeverOverwritten) {
    const fs::path file = root / "kept.txt";
    const std::string big = std::string(2000, 'x');
    write(file, big);
    const KeptFileOutcome outcome = editKeptFile(file, 1000, [](const WholeFile& current) {
        EXPECT_EQ(current.state, WholeFile::State::unreadable);
        EXPECT_EQ(current.reason, "larger than 1000 bytes");
        EXPECT_EQ(current.text.size(), 1000u) << "what could be read, for salvage";
        return KeptFileEdit{"fresh\n", false};
    });
    EXPECT_EQ(outcome.failure, std::nullopt);
    EXPECT_TRUE(outcome.written);
    ASSERT_TRUE(outcome.keptAside);
    EXPECT_EQ(contents(*outcome.keptAside), big);
    EXPECT_EQ(contents(file), "fresh\n");

    // Asked to keep a whole file aside (it did not parse): moved, nothing written.
    const KeptFileOutcome aside = editKeptFile(file, 1000, [](const WholeFile&) {
        // The file now holds the six bytes of "fresh\n" and reads well under the limit, so this
        // time only the flag causes the move. With no replacement text, nothing is left at the
        // original path.
        return KeptFileEdit{std::nullopt, true};
    });
    ASSERT_TRUE(aside.keptAside);
    EXPECT_NE(*aside.keptAside, *outcome.keptAside) << "a second one in a second gets its own name";
    EXPECT_EQ(contents(*aside.keptAside), "fresh\n");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(KeptFile, WhatTheReaderWouldRefuseIsNeverWritten) {
    const fs::path file = root / "kept.txt";
    write(file, "old\n");
    const KeptFileOutcome outcome = editKeptFile(file, 10, [](const WholeFile&) {
        // The old text is 4 bytes and within the limit of 10, so the refusal comes from the 11
        // bytes of the new text. Writing them would leave a file that the next read with the same
        // limit calls unreadable.
        return KeptFileEdit{std::string(11, 'x'), false};
    });
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->reason, "the new file would be larger than 10 bytes");
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(contents(file), "old\n");
}

TEST_F(KeptFile, ALockHeldTooLongFailsInsteadOfHanging) {
    const fs::path file = root / "kept.txt";
    // This lock lives until the end of the test, so the child below meets it while it is held.
    auto held = FileLock::acquire(file);
    ASSERT_TRUE(std::get<FileLock>(held).held());
    // The child's verdict returns as its exit code: 0 when the lock attempt gives up after its 50
    // ms with the expected reason, 1 otherwise. WIFEXITED is checked first because the code means
    // nothing if a signal ended the child.
    const int status = inChild([&] {
        auto second = FileLock::acquire(file, std::chrono::milliseconds(50));
        const auto* failure = std::get_if<StorageFailure>(&second);
        return failure != nullptr && failure->reason == "another game keeps it locked" ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Where the lock file cannot be made, reading goes on without one.
    auto nowhere = FileLock::acquire(root / "no" / "folder" / "kept.txt");
    // The result is still a FileLock and not a StorageFailure, so a caller that needs to know
    // whether it really has the lock must ask held().
    ASSERT_TRUE(std::holds_alternative<FileLock>(nowhere));
    EXPECT_FALSE(std::get<FileLock>(nowhere).held());
}

// Several processes each add their own lines at once; every line of every one is there.
TEST_F(KeptFile, WritersTakingTurnsLoseNothing) {
    const fs::path file = root / "kept.txt";
    constexpr int writers = 4;
    constexpr int lines = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit on both paths. Returning from here would carry it on into
        // the parent's checks and the rest of the test run.
        if (child == 0) {
            for (int i = 0; i < lines; ++i) {
                const std::string line = std::to_string(w) + "-" + std::to_string(i);
                // The limit of 1 MiB is far above the few hundred bytes written here, so size
                // never makes an edit fail.
                const auto outcome = editKeptFile(file, 1 << 20, [&](const WholeFile& current) {
                    // Widen the window between reading and replacing.
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    // This runs after the read and before the replacement. Unless the lock covers
                    // both, two writers could start from the same text and the later one would
                    // wipe out the other's line.
                    return appendLine(current, line);
                });
                if (!outcome.written) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::istringstream in(contents(file));
    std::set<std::string> found;
    for (std::string line; std::getline(in, line);) {
        found.insert(line);
    }
    // Lines run from "0-0" to "3-24" and no two are alike, so 4 writers with 25 lines give 100
    // entries; one lost update would leave 99.
    EXPECT_EQ(found.size(), static_cast<std::size_t>(writers * lines));
}

TEST_F(KeptFile, RemovingKeepsALinkAndToleratesNothingThere) {
    write(root / "real.txt", "x");
    fs::create_symlink("real.txt", root / "kept.txt");
    // Removal deletes the file the link names, not the link itself.
    EXPECT_EQ(removeKeptFile(root / "kept.txt"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(root / "kept.txt"));
    EXPECT_FALSE(fs::exists(root / "real.txt"));
    // The link now points at nothing. Removing again counts as done, and reading reports missing,
    // not unreadable.
    EXPECT_EQ(removeKeptFile(root / "kept.txt"), std::nullopt);
    EXPECT_EQ(readKeptFile(root / "kept.txt", 10).state, WholeFile::State::missing);
}

// A link in the kept file's place is followed only to a regular file in its folder or
// below; anything else is left as it is, the link and what it names, and said so.
TEST_F(KeptFile, ALinkLeavingItsFolderIsLeftAloneAndReported) {
    const fs::path data = root / "data";
    write(root / "elsewhere" / "precious.txt", "mine\n");
    write(data / "sub" / "inside.txt", "inside\n");
    fs::create_directories(data / "folder");
    fs::create_symlink("../elsewhere/precious.txt", data / "out-relative");
    fs::create_symlink(root / "elsewhere" / "precious.txt", data / "out-absolute");
    // The first hop stays inside the folder and only the second leaves it, so the whole chain has
    // to be judged, not just the first target.
    fs::create_symlink("out-relative", data / "out-chain");
    fs::create_symlink("folder", data / "to-folder");
    fs::create_symlink("sub/inside.txt", data / "in");
    const auto outsideFolder = "a symbolic link to a place outside its folder, left as it is";
    const auto notAFile = "a symbolic link to something that is not a file, left as it is";
    const struct {
        const char* link;
        const char* reason;
    } refused[] = {
        {"out-relative", outsideFolder},
        {"out-absolute", outsideFolder},
        {"out-chain", outsideFolder},
        {"to-folder", notAFile},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.link);
        const fs::path link = data / c.link;
        const fs::path before = fs::read_symlink(link);
        const WholeFile read = readKeptFile(link, 100);
        EXPECT_EQ(read.state, WholeFile::State::unreadable);
        EXPECT_EQ(read.reason, c.reason);
        bool shown = false;
        const KeptFileOutcome edited = editKeptFile(link, 100, [&](const WholeFile&) {
            shown = true;
            // The flag asks for a move aside, yet nothing may be moved or written, since the
            // refusal comes before the callback is called.
            return KeptFileEdit{"replaced\n", true};
        });
        EXPECT_FALSE(shown) << "nothing of the target is read";
        ASSERT_TRUE(edited.failure);
        EXPECT_EQ(*edited.failure, (StorageFailure{link, c.reason}));
        EXPECT_FALSE(edited.written);
        EXPECT_FALSE(edited.keptAside);
        EXPECT_EQ(removeKeptFile(link), (StorageFailure{link, c.reason}));
        EXPECT_EQ(fs::read_symlink(link), before);
    }
    EXPECT_EQ(contents(root / "elsewhere" / "precious.txt"), "mine\n");
    // Exactly one name here also shows that no lock or aside file was left beside the link's
    // target.
    EXPECT_EQ(names(root / "elsewhere"), std::set<std::string>{"precious.txt"});
    EXPECT_TRUE(fs::is_directory(data / "folder"));

    // Inside its own folder a link is followed, and the link stays.
    const KeptFileOutcome inside = editKeptFile(
        data / "in", 100, [](const WholeFile& current) { return appendLine(current, "more"); });
    EXPECT_TRUE(inside.written);
    EXPECT_TRUE(fs::is_symlink(data / "in"));
    EXPECT_EQ(contents(data / "sub" / "inside.txt"), "inside\nmore\n");
    EXPECT_EQ(removeKeptFile(data / "in"), std::nullopt);
    EXPECT_FALSE(fs::exists(data / "sub" / "inside.txt"));
}

// A kept file with the longest name a folder takes still gets its lock and, when it cannot
// be used, its name aside; a lock or aside name cut to fit stays apart from its neighbours'.
TEST_F(KeptFile, TheLongestNamesKeepTheirLocksAndAsideNames) {
    const std::string four = "\xf0\x9f\x9a\x80";  // one four-byte character
    std::string stem = "best-abc";
    for (int i = 0; i < 60; ++i) stem += four;
    // With a NAME_MAX of 255 the stem is 8 + 60 * 4 = 248 bytes, just what is left beside the 7 of
    // ".replay", so no character is split.
    const std::string longest = stem.substr(0, NAME_MAX - 7) + ".replay";
    ASSERT_EQ(longest.size(), std::size_t{NAME_MAX});
    const fs::path file = root / longest;
    write(file, "damaged\n");
    const KeptFileOutcome outcome = editKeptFile(file, 100, [](const WholeFile&) {
        return KeptFileEdit{"fresh\n", true};
    });
    EXPECT_EQ(outcome.failure, std::nullopt);
    ASSERT_TRUE(outcome.keptAside);
    EXPECT_EQ(contents(*outcome.keptAside), "damaged\n");
    EXPECT_EQ(contents(file), "fresh\n");
    EXPECT_EQ(names(root).size(), 3u);  // the file, its lock, the one aside
    for (const std::string& name : names(root)) {
        EXPECT_LE(name.size(), std::size_t{NAME_MAX}) << name;
    }
    // This name is equally long and differs from the first only just before ".replay". Cutting
    // both names down to their beginnings alone would make them collide.
    const fs::path other = root / (longest.substr(0, NAME_MAX - 8) + "x.replay");
    EXPECT_NE(FileLock::lockPath(file), FileLock::lockPath(other));
    // Both calls get the same empty second argument, so the difference can only come from the file
    // names.
    EXPECT_NE(asideName(file, {}), asideName(other, {}));
    EXPECT_EQ(FileLock::lockPath(root / "kept.txt"), root / ".kept.txt.lock");
}

}  // namespace
