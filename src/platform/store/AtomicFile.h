#pragma once
// Whole-file writes that are all-or-nothing, for files kept outside the key/value store
// (caches, downloaded descriptors). A crash or a full disk leaves either the old or the new
// content, never a mix. A failed write removes its temporary file; the one a killed writer
// leaves behind (".<name>.tmp-<pid>-...") is removed by the next write to the same target.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

/// Replaces target with data: writes a temporary file in the same directory, syncs it,
/// renames it over target and syncs the directory. On failure the temporary file is removed,
/// target keeps its old content, *error (if given) says what went wrong, and false is
/// returned; the caller logs, since it knows what the file is for. If only the final
/// directory sync fails, the new content is in place: a warning is logged and true returned.
bool WriteFileAtomic(const std::filesystem::path& target, std::span<const std::byte> data,
                     std::string* error = nullptr);
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data,
                     std::string* error = nullptr);

/// The whole content of path, or nullopt if it cannot be read or holds more than maxBytes
/// (checked while reading, so a file that grows meanwhile is caught too).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                    std::string* error = nullptr);

/// Makes the entries of dir (created, renamed or removed files) durable. False with *error on
/// failure; file systems that cannot sync a directory count as success.
bool SyncDirectory(const std::filesystem::path& dir, std::string* error = nullptr);

}  // namespace eng
