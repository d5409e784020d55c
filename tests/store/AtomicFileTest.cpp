/*
 * Runs the atomic file writer and the capped reader against a real file system, with failures
 * brought about by unusable paths, a file size limit and SIGKILL. Each test works in its own
 * temporary directory, whose listing reveals a leftover temporary file as well as a missing
 * target. After a failed or killed write the target must hold one whole content, never a blend.
 * The size limit and the signal handling belong to the whole process, so the test that changes
 * them puts them back before it checks results.
 */
#include "platform/store/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include "store/StoreTestSupport.h"

namespace {

using eng::ReadFile;
using eng::WriteFileAtomic;
using storetest::TempDir;

TEST(AtomicFile, ReplacesContentAndKeepsPermissions) {
    TempDir dir;
    const auto target = dir / "icon.bin";
    ASSERT_TRUE(WriteFileAtomic(target, std::string_view("old")));
    // A mode narrower than files commonly get at creation, so a replacement that forgot to carry
    // it over would show.
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);

    std::string payload(200 * 1024, '\0');
    // 131 is odd, so each run of 256 bytes holds every byte value once, zero and newline included.
    // Handling the data as a C string or as text would therefore change it.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 131);
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(target, std::as_bytes(std::span(payload)), &error)) << error;

    // The cap equals the size, which is still allowed.
    EXPECT_EQ(ReadFile(target, payload.size()), payload);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"icon.bin"});
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Whatever step fails, the old file is untouched, no temporary file is left, and the error
// says what happened.
TEST(AtomicFile, FailedWriteLeavesOldFileAndNoTemporary) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const TempDir&)> setUp;  // returns the target
        // Only the "disk full" payload, 1 MiB, exceeds the 64 KiB limit set below; the 10-byte
        // ones must fail because of their path.
        std::size_t payloadBytes;
    };
    const Case cases[] = {
        {"directory missing", [](const TempDir& d) { return d / "missing" / "file"; }, 10},
        // A file size limit fails write() as a full disk would.
        {"disk full", [](const TempDir& d) { return d / "file"; }, 1 << 20},
        {"target is a directory",
         [](const TempDir& d) {
             std::filesystem::create_directories(d / "file" / "child");
             return d / "file";
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        storetest::WriteAll(dir / "old", "old content");
        const auto target = c.setUp(dir);
        // Applies to "disk full" alone: the missing directory has no parent to write into, and the
        // directory target already exists.
        if (!std::filesystem::exists(target) && std::filesystem::exists(target.parent_path()))
            storetest::WriteAll(target, "old content");
        // Taken after the setup, so a difference later can only come from the write.
        const auto before = dir.Entries();

        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets `write()` return an error that the
        // code under test can handle.
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        // Only the soft limit is lowered; with the hard limit unchanged, an unprivileged process
        // may raise it again.
        tight.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        std::string error;
        const bool ok = WriteFileAtomic(target, std::string(c.payloadBytes, 'n'), &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(dir.Entries(), before);
        EXPECT_EQ(storetest::ReadAll(dir / "old"), "old content");
        // The target is a regular file in one case only, so its kind is asked before its content
        // is read.
        if (std::filesystem::is_regular_file(target)) {
            EXPECT_EQ(storetest::ReadAll(target), "old content");
        }
        if (std::filesystem::is_directory(target)) {
            EXPECT_TRUE(std::filesystem::exists(target / "child"));
        }
    }
}

// A writer killed at any moment leaves the old content or the new one, never a mix or no
// file; the temporary file it leaves behind is removed by the next write to that target.
TEST(AtomicFile, KilledWriterLeavesOldOrNewContent) {
    TempDir dir;
    const auto target = dir / "cache.bin";
    // Large enough that many kills land while the data is being written or synced.
    auto contentOf = [](int round) {
        // 8 MiB of a single letter: round 0 is all 'a', round 1 all 'b'. Successive rounds differ
        // in each byte, so a mix equals neither content.
        return std::string(8 << 20, static_cast<char>('a' + round % 26));
    };
    ASSERT_TRUE(WriteFileAtomic(target, contentOf(0)));
    // A new seed for each run; the trace prints it, so the lifetimes of a failing run can be drawn
    // again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> lifetimeUs(0, 60000);
    std::string current = contentOf(0);
    int cut = 0;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Built before the fork, so the child's short life is spent on writing.
        const std::string next = contentOf(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // `_exit` skips the exit handlers and stdio buffers that the child inherited from the test
        // process.
        if (child == 0) _exit(WriteFileAtomic(target, next) ? 0 : 1);
        std::this_thread::sleep_for(std::chrono::microseconds(lifetimeUs(rng)));
        // The child may have finished already. Until `waitpid` collects it, its id is not reused,
        // so the signal cannot reach another process.
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string found = storetest::ReadAll(target);
        ASSERT_TRUE(found == current || found == next) << found.size() << " bytes, mixed";
        // Whichever content survived is the old one for the next round.
        current = found;
        // Counts writers ended by the signal; one that finished in time exited normally and is
        // left out.
        cut += WIFSIGNALED(status) ? 1 : 0;
    }
    EXPECT_GT(cut, 0) << "no writer was killed";
    // An uninterrupted write has to clear away what the killed ones left.
    ASSERT_TRUE(WriteFileAtomic(target, std::string_view("after")));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"cache.bin"});
}

TEST(AtomicFile, ReadFileHonoursTheCap) {
    TempDir dir;
    storetest::WriteAll(dir / "hundred", std::string(100, 'x'));
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        const char* name;
        const char* file;
        // The cap is inclusive: 100 bytes pass at 100 and are refused at 99, with no shortened
        // content returned.
        std::size_t maxBytes;
        bool readable;
    };
    const Case cases[] = {
        {"exactly at the cap", "hundred", 100, true},
        {"one byte over the cap", "hundred", 99, false},
        {"missing", "absent", 100, false},
        {"directory", "folder", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto content = ReadFile(dir / c.file, c.maxBytes, &error);
        EXPECT_EQ(content.has_value(), c.readable);
        if (content) {
            EXPECT_EQ(*content, std::string(100, 'x'));
        } else {
            // Each refusal must name the file, the oversized one included.
            EXPECT_THAT(error, ::testing::HasSubstr(c.file));
        }
    }
}

}  // namespace
