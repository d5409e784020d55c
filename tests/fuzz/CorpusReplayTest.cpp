// Every seed of the fuzz corpus and every input that once broke a reader goes through the
// same entry points in the normal suite, so a fixed crash stays fixed without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

const std::filesystem::path kFuzzDir = std::filesystem::path(CROC_FUZZ_DIR);

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FuzzCorpus, EverySeedAndEveryPastCrashReadsCleanly) {
    for (const fuzz::Target& t : fuzz::kTargets) {
        SCOPED_TRACE(std::string(t.name));
        std::vector<std::filesystem::path> seeds = FilesIn(kFuzzDir / "corpus" / t.name);
        EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << t.name;
        std::vector<std::filesystem::path> past = FilesIn(kFuzzDir / "regressions" / t.name);
        seeds.insert(seeds.end(), past.begin(), past.end());
        for (const auto& file : seeds) {
            SCOPED_TRACE(file.filename().string());
            std::string bytes = Bytes(file);
            EXPECT_EQ(t.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                      0);
        }
    }
}

}  // namespace
