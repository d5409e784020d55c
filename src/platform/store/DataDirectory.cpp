#include "platform/store/DataDirectory.h"

#include <spdlog/spdlog.h>

#include <cassert>
#include <cstdlib>
#include <string>
#include <system_error>

namespace eng {

namespace {

// An unset and an empty variable mean the same, as in the XDG base directory rules.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(std::optional<std::filesystem::path> overrideDir,
                                             std::string_view appName) {
    assert(!appName.empty() && appName.find('/') == std::string_view::npos && appName != "." &&
           appName != "..");
    const std::string app(appName);

    std::filesystem::path dir;
    if (overrideDir && !overrideDir->empty()) {
        dir = *overrideDir;
    } else if (const char* xdg = Env("XDG_DATA_HOME");
               xdg && std::filesystem::path(xdg).is_absolute()) {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
        dir = std::filesystem::path(xdg) / app;
    } else if (const char* home = Env("HOME")) {
        dir = std::filesystem::path(home) / ".local" / "share" / app;
    } else {
        dir = std::filesystem::path(".") / (app + "-data");
    }

    std::error_code ec;
    if (std::filesystem::path abs = std::filesystem::absolute(dir, ec); !ec) dir = abs;
    dir = dir.lexically_normal();
    if (dir.filename().empty() && dir.has_parent_path()) dir = dir.parent_path();  // "a/b/"
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec))
        spdlog::error("DataDirectory: cannot create '{}': {}; nothing will be saved", dir.string(),
                      ec ? ec.message() : std::string("not a directory"));
    return dir;
}

}  // namespace eng
