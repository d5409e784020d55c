// The build settings: the shipped file keeps every outside service off, an override file
// changes only the keys it holds, and a bad file is refused naming the file and the key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "profile/BuildSettings.h"

using ::testing::HasSubstr;

namespace {

// Each test gets its own fixture, so SetUp makes the folder anew and TearDown deletes it with its
// files; otherwise a settings file written by one test would be found by the next. The process id
// in the name keeps test programs running at the same time apart.
struct Settings : ::testing::Test {
    eng::Application app;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("build-settings-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned, so Load sees the whole text. Opening it again truncates
    // it, which lets a loop reuse one name.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
};

TEST_F(Settings, TheShippedFileLeavesEveryServiceOff) {
    std::string error;
    // An empty override path means that only the file in the given directory is read.
    std::optional<BuildSettings> s = BuildSettings::Load(CROC_SOURCE_DATA_DIR, "", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->remoteConfigUrl, "");
    EXPECT_EQ(s->analyticsUploadUrl, "");
    EXPECT_EQ(s->promotionDescriptorUrl, "");
    EXPECT_EQ(s->pingAddress, "");
}

TEST_F(Settings, AnOverrideChangesOnlyTheKeysItHolds) {
    Write(BuildSettings::kFile, R"({"remoteConfigUrl": "https://config.example/v1",
                                    "pingAddress": "192.0.2.1"})");
    auto over = Write("test.json", R"({"pingAddress": "127.0.0.1"})");
    std::string error;
    std::optional<BuildSettings> s = BuildSettings::Load(dir, over, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->remoteConfigUrl, "https://config.example/v1");
    EXPECT_EQ(s->pingAddress, "127.0.0.1");
    BuildSettings::Use(*s);
    EXPECT_EQ(BuildSettings::Current().pingAddress, "127.0.0.1");
}

TEST_F(Settings, ABadOverrideIsRefusedWithTheFileAndTheKey) {
    // Each message is a part of the expected error, not the whole. Keys are matched by case, so
    // remoteConfigURL is unknown even with an empty value. The 70000 digits pass the 65536-byte
    // limit and are refused for size, while the 10000 letters fit the file limit and fail the
    // address rule instead.
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {R"({"remoteConfigURL": ""})", "test.json: remoteConfigURL: expected no such key"},
        {R"({"remoteConfigUrl": "ftp://files.example/"})",
         "test.json: remoteConfigUrl: expected an http:// or https:// address"},
        {R"({"remoteConfigUrl": "file:///etc/passwd"})", "expected an http:// or https://"},
        {R"({"analyticsUploadUrl": "http://a b"})", "analyticsUploadUrl: expected an http://"},
        {R"({"pingAddress": "8.8.8.256"})", "pingAddress: expected an IPv4 address"},
        {R"({"pingAddress": 8})", "pingAddress: expected an IPv4 address"},
        {R"(["pingAddress"])", "test.json: (file): expected an object of settings"},
        {R"({"pingAddress": )", "test.json: not valid JSON (line 1, column"},
        {"{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}",
         "test.json: nested deeper than 6 levels"},
        {R"({"pingAddress": ")" + std::string(70000, '1') + "\"}", "is larger than 65536 bytes"},
        {R"({"promotionDescriptorUrl": ")" + std::string(10000, 'h') + "\"}",
         "promotionDescriptorUrl: expected an http:// or https:// address of at most 2000 "
         "characters"},
    };
    for (const Case& c : cases) {
        auto over = Write("test.json", c.text);
        std::string error;
        EXPECT_FALSE(BuildSettings::Load(CROC_SOURCE_DATA_DIR, over, &error)) << c.text;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.text.substr(0, 60);
        // The unknown-key message lists every known key (a few dozen); excerpts stay short.
        EXPECT_LT(error.size(), 1000u) << "a message quotes a short excerpt";
    }
}

TEST_F(Settings, OnlyARegularFileIsASettingsFile) {
    // A folder and an endless device both exist, so an existence check alone would let them
    // through, and reading /dev/zero to its end would never finish.
    std::filesystem::create_directories(dir / "folder");
    for (std::filesystem::path file : {std::filesystem::path("/dev/zero"), dir / "folder"}) {
        std::string error;
        EXPECT_FALSE(BuildSettings::Load(CROC_SOURCE_DATA_DIR, file, &error)) << file;
        EXPECT_THAT(error, HasSubstr("not a regular file")) << file;
    }
    std::string error;
    EXPECT_FALSE(BuildSettings::Load(CROC_SOURCE_DATA_DIR, dir / "missing.json", &error));
    EXPECT_THAT(error, HasSubstr("cannot open '" + (dir / "missing.json").string() + "'"));
}

TEST_F(Settings, ABadShippedFileTurnsEveryServiceOff) {
    // Unlike a bad override, a bad file in the data directory does not make Load fail: it still
    // returns settings, with the refused address left empty.
    Write(BuildSettings::kFile, R"({"remoteConfigUrl": "gopher://x"})");
    std::string error;
    std::optional<BuildSettings> s = BuildSettings::Load(dir, "", &error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->remoteConfigUrl, "");
}

}  // namespace
