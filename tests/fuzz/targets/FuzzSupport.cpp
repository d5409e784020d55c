/*
 * Gives the fuzz targets quiet logging and a scratch folder with a file writer, for readers that
 * take a path instead of bytes.
 */
#include "fuzz/targets/FuzzSupport.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fuzz {

// The static's initialiser runs on the first call only, so targets can call this for every input
// at almost no cost.
void QuietLogs() {
    static const bool once = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)once;
}

std::filesystem::path FreshFolder(std::string_view target) {
    // Memory-backed when the machine has it: the store syncs every write.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    // The process id keeps parallel runs apart: target "store" in process 4242 gets
    // crocfuzz-store-4242.
    std::filesystem::path dir = base / ("crocfuzz-" + std::string(target) + "-" +
                                        std::to_string(static_cast<long>(getpid())));
    // Errors go into ec rather than being thrown; a folder that could not be made shows up later,
    // when WriteBytes returns false.
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    // Removed when the program ends, so runs leave nothing behind.
    struct Cleanup {
        std::vector<std::filesystem::path> dirs;
        ~Cleanup() {
            std::error_code ignored;
            for (const auto& d : dirs) std::filesystem::remove_all(d, ignored);
        }
    };
    static Cleanup cleanup;
    // Targets may ask for the same folder on every input, so without this check the list would
    // grow with each one.
    if (std::find(cleanup.dirs.begin(), cleanup.dirs.end(), dir) == cleanup.dirs.end())
        cleanup.dirs.push_back(dir);
    return dir;
}

bool WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace fuzz
