#pragma once
// Where the program keeps what must survive a restart (the key/value store, caches).
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

class DataDirectory {
  public:
    /// The data directory of appName: overrideDir if given (the command line's data-dir
    /// option), else $XDG_DATA_HOME/<appName> (if set and absolute), else
    /// $HOME/.local/share/<appName>, else ./<appName>-data. The directory is created with its
    /// parents. Never throws: if it cannot be created, that is logged and the path is still
    /// returned, so the store falls back to memory and the program runs on. appName must be a
    /// plain file name (no '/').
    static std::filesystem::path Resolve(std::optional<std::filesystem::path> overrideDir,
                                         std::string_view appName);
};

}  // namespace eng
