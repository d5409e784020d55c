/*
 * Checks how the data directory is chosen: an explicit override, then XDG_DATA_HOME, then HOME,
 * then the working directory. Each test works inside a temporary directory, and those that depend
 * on the environment or the working directory change them through scope guards. Both are shared by
 * the whole process, so the guards restore them even when a test ends early.
 */
#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>

#include "store/StoreTestSupport.h"

namespace {

using eng::DataDirectory;
using storetest::TempDir;

// Sets or unsets an environment variable for the scope, then restores it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before the change, since `setenv` may invalidate the pointer from
        // `getenv`.
        if (const char* old = getenv(name)) old_ = old;
        // An empty string sets the variable to empty, while no value removes it; the cases need
        // both.
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // The pointer is kept, not the text, so the name must outlive the guard, as a string literal
    // does.
    const char* name_;
    std::optional<std::string> old_;
};

class ScopedCwd {
  public:
    // The old directory is stored before the body changes it.
    explicit ScopedCwd(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~ScopedCwd() { std::filesystem::current_path(old_); }

  private:
    std::filesystem::path old_;
};

TEST(DataDirectory, ResolvesInOrderOfPrecedenceAndCreatesIt) {
    using P = std::filesystem::path;
    struct Case {
        const char* name;
        std::optional<std::string> overrideDir, xdg, home;  // relative to the temp dir
        P expected;
    };
    const Case cases[] = {
        {"override wins", "over/nested", "xdg", "home", "over/nested"},
        {"XDG_DATA_HOME", {}, "xdg", "home", "xdg/game"},
        {"empty XDG_DATA_HOME falls to HOME", {}, "", "home", "home/.local/share/game"},
        {"unset XDG_DATA_HOME falls to HOME", {}, {}, "home", "home/.local/share/game"},
        {"no HOME: beside the working directory", {}, {}, {}, "game-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Declared after `dir` and so destroyed first: the process leaves the directory before
        // `dir` goes.
        ScopedCwd cwd(dir.path());
        auto inTemp = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
            // Unset and empty pass through as they are; joined to the temporary path, an empty
            // value would no longer be empty.
            if (!v || v->empty()) return v;
            return (dir.path() / *v).string();
        };
        ScopedEnv xdg("XDG_DATA_HOME", inTemp(c.xdg));
        ScopedEnv home("HOME", inTemp(c.home));
        std::optional<P> over;
        if (c.overrideDir) over = dir.path() / *c.overrideDir;

        const P got = DataDirectory::Resolve(over, "game");
        EXPECT_EQ(got, dir.path() / c.expected);
        // Resolving also creates the directory, missing parents included, as "over/nested" shows.
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / c.expected));
    }
}

// A relative XDG_DATA_HOME is invalid by the XDG rules: it is ignored, not resolved against
// whatever the working directory happens to be.
TEST(DataDirectory, RelativeXdgDataHomeIsIgnored) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    ScopedEnv xdg("XDG_DATA_HOME", "relative");
    ScopedEnv home("HOME", (dir.path() / "home").string());
    EXPECT_EQ(DataDirectory::Resolve({}, "game"), dir.path() / "home/.local/share/game");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "relative"));
}

TEST(DataDirectory, UncreatableDirectoryIsReportedNotThrown) {
    TempDir dir;
    // A regular file in the parent's place makes creation fail whatever the user's permissions.
    storetest::WriteAll(dir / "file", "x");
    storetest::LogCapture log;
    const auto wanted = dir / "file" / "data";
    // The wanted path is returned despite the failure; the single error line that names it is the
    // sign of trouble.
    EXPECT_EQ(DataDirectory::Resolve(wanted, "game"), wanted);
    ASSERT_EQ(log.Lines("error").size(), 1u);
    EXPECT_NE(log.Lines("error")[0].find(wanted.string()), std::string::npos);
}

}  // namespace
