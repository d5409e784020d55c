#pragma once
// Helpers shared by the fuzz targets.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process under the temporary directory, emptied on every call, for
/// readers that take a file rather than bytes.
std::filesystem::path FreshFolder(std::string_view target);

/// Writes `bytes` to `file` whole (false if the disk refuses).
bool WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace fuzz
