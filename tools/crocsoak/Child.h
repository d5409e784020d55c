#pragma once
// Runs the game as a child process with its standard error in a file, and ends it with
// SIGKILL at a chosen moment or at a time limit.
#include <filesystem>
#include <string>
#include <vector>

namespace soak {

struct ChildResult {
    bool killed = false;  ///< by the planned kill
    bool hung = false;    ///< by the time limit
    int exitCode = 0;
    int signal = 0;  ///< a signal that ended it, other than our kill
    double wallSeconds = 0;
};

/// Starts `program` with `args`; kills it after `killAfter` seconds (< 0: never) and at
/// `limit` seconds at the latest. Standard output is dropped, standard error goes to `log`.
ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& log, double killAfter, double limit);

}  // namespace soak
