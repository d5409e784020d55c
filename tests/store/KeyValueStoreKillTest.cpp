// A process killed at any moment loses nothing it has set, and leaves a sound file.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <random>

#include "platform/store/KeyValueStore.h"
#include "store/FaultVfs.h"
#include "store/StoreTestSupport.h"

namespace {

using eng::KeyValueStore;

std::string KeyOf(int round, int i) {
    return "r" + std::to_string(round) + "." + std::to_string(i);
}
std::string LastKey(int round) {
    return "r" + std::to_string(round) + ".last";
}

// The values of the sequence cycle through the three types; every 50th string is larger than
// a page so that overflow pages are cut by the kill too.
std::int32_t IntOf(int round, int i) {
    return i * 31 + round;
}
float FloatOf(int round, int i) {
    return static_cast<float>(i) / 7.0f + static_cast<float>(round);
}
std::string StringOf(int round, int i) {
    std::string s = "v" + std::to_string(i) + "-" + std::to_string(round);
    if (i % 50 == 0) s += std::string(5000, static_cast<char>('a' + i % 26));
    return s;
}

// Child side: sets the sequence and reports each index after its set (and the "last" marker)
// have returned. Never returns.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int round, int ackFd) {
    auto store = KeyValueStore::Open(file);
    if (!store->IsPersistent()) _exit(2);
    for (int i = 0; i < 1000000; ++i) {
        const std::string key = KeyOf(round, i);
        bool ok = false;
        switch (i % 3) {
            case 0:
                ok = store->SetInt(key, IntOf(round, i));
                break;
            case 1:
                ok = store->SetFloat(key, FloatOf(round, i));
                break;
            case 2:
                ok = store->SetString(key, StringOf(round, i));
                break;
        }
        if (!ok || !store->SetInt(LastKey(round), i)) _exit(3);
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = std::string("open failed: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Reads acknowledged indexes until the deadline, kills the writer, then drains what it sent
// before dying. Returns the highest acknowledged index, or -1.
int AckUntilKilled(pid_t child, int ackFd, std::chrono::microseconds lifetime) {
    const auto deadline = std::chrono::steady_clock::now() + lifetime;
    int last = -1;
    std::string pending;
    auto readSome = [&]() -> bool {
        char buf[4096];
        ssize_t n = read(ackFd, buf, sizeof buf);
        if (n <= 0) return false;
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t whole = pending.size() / sizeof(int) * sizeof(int);
        for (std::size_t off = 0; off < whole; off += sizeof(int)) {
            int i;
            std::memcpy(&i, pending.data() + off, sizeof i);
            EXPECT_EQ(i, last + 1);
            last = i;
        }
        pending.erase(0, whole);
        return true;
    };
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{ackFd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) > 0 && !readSome()) break;
    }
    kill(child, SIGKILL);
    while (readSome()) {
    }
    return last;
}

TEST(KeyValueStoreKill, SigkillLosesNoAcknowledgedSet) {
    storetest::TempDir dir;
    const auto file = dir / "store.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Lifetimes start at 0 so that some kills land while the writer is still opening the file.
    std::uniform_int_distribution<int> lifetimeUs(0, 40000);

    std::vector<int> lastAcked;  // per round, everything up to it must be there
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, round, fds[1]);
        }
        close(fds[1]);
        const int last = AckUntilKilled(child, fds[0], std::chrono::microseconds(lifetimeUs(rng)));
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer exited with status " << status;
        lastAcked.push_back(last);

        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(last, -1);
            continue;
        }
        ASSERT_EQ(IntegrityCheck(file), "ok");

        auto store = KeyValueStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        ASSERT_TRUE(store->MovedAsideTo().empty());
        for (int r = 0; r <= round; ++r) {
            for (int i = 0; i <= lastAcked[r]; ++i) {
                const std::string key = KeyOf(r, i);
                switch (i % 3) {
                    case 0:
                        ASSERT_EQ(store->GetInt(key, -1), IntOf(r, i)) << key;
                        break;
                    case 1:
                        ASSERT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat(key, -1.0f)),
                                  std::bit_cast<std::uint32_t>(FloatOf(r, i)))
                            << key;
                        break;
                    case 2:
                        ASSERT_EQ(store->GetString(key), StringOf(r, i)) << key;
                        break;
                }
            }
        }
        // The marker was set after the value it names and before the ack: it may be one ahead
        // of the last ack (killed before reporting), never behind.
        const int marker = store->GetInt(LastKey(round), -1);
        EXPECT_TRUE(marker == last || marker == last + 1) << marker << " vs " << last;
    }
    int acknowledged = 0;
    for (int last : lastAcked) acknowledged += last + 1;
    EXPECT_GT(acknowledged, 0) << "no writer got far enough to set anything";
}

// --- A checkpoint cut short ----------------------------------------------------------------

// The profile before and after the change that the checkpoint carries into the main file: a
// 100 kB value replaced, one removed, small values changed and added.
void WriteProfileBefore(KeyValueStore& store) {
    for (int i = 0; i < 40; ++i) store.SetInt("k" + std::to_string(i), i);
    store.SetString("Big", std::string(100 * 1024, 'a'));
    store.SetString("Old", std::string(30 * 1024, 'o'));
    store.SetFloat("sounds", 1.0f);
}
void ChangeProfile(KeyValueStore& store) {
    store.SetString("Big", std::string(100 * 1024, 'b'));
    store.DeleteKey("Old");
    for (int i = 0; i < 60; ++i) store.SetInt("k" + std::to_string(i), 1000 + i);
    store.SetFloat("sounds", 0.5f);
}
void ExpectProfileAfter(KeyValueStore& store) {
    EXPECT_EQ(store.GetString("Big"), std::string(100 * 1024, 'b'));
    EXPECT_FALSE(store.HasKey("Old"));
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(store.GetInt("k" + std::to_string(i), -1), 1000 + i) << i;
    EXPECT_EQ(store.GetFloat("sounds", -1.0f), 0.5f);
}

// The child commits the change (into the -wal), then flushes; the fault VFS cuts the Nth
// write into the main file. Exit 0: the flush needed fewer than N writes and went through.
[[noreturn]] void RunCheckpoint(const std::filesystem::path& file, storetest::FaultVfs::Mode mode,
                                int failAt) {
    storetest::FaultVfs::Install(mode, failAt);
    {
        auto store = KeyValueStore::Open(file);
        if (!store->IsPersistent()) _exit(2);
        ChangeProfile(*store);
        store->Flush();
    }
    _exit(storetest::FaultVfs::Writes() < failAt ? 0 : 1);
}

// Cut anywhere, the main file alone may be half old and half new, but together with its -wal
// it holds the whole committed profile: the next start must find all of it and move nothing.
TEST(KeyValueStoreKill, ACheckpointCutAtAnyWriteKeepsTheWholeProfile) {
    using Mode = storetest::FaultVfs::Mode;
    for (Mode mode : {Mode::Kill, Mode::DiskFull}) {
        SCOPED_TRACE(mode == Mode::Kill ? "killed" : "disk full");
        storetest::TempDir base;
        {
            auto store = KeyValueStore::Open(base / "store.db");
            WriteProfileBefore(*store);
        }
        int points = 0;
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE("cut at main-file write " + std::to_string(failAt));
            storetest::TempDir dir;
            const auto file = dir / "store.db";
            std::filesystem::copy_file(base / "store.db", file);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) RunCheckpoint(file, mode, failAt);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const bool done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!done) {
                const bool cut = mode == Mode::Kill
                                     ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                                     : WIFEXITED(status) && WEXITSTATUS(status) == 1;
                ASSERT_TRUE(cut) << "writer ended with status " << status;
            }

            storetest::LogCapture log;
            auto store = KeyValueStore::Open(file);
            ASSERT_TRUE(store->IsPersistent());
            ASSERT_TRUE(store->MovedAsideTo().empty()) << log.Lines("warning").front();
            ExpectProfileAfter(*store);
            if (HasFailure()) return;
            if (done) break;
            ++points;
        }
        // The change spans dozens of pages; a handful of cuts would mean the VFS missed writes.
        EXPECT_GT(points, 20);
    }
}

}  // namespace
