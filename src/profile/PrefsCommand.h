#pragma once
// The `prefs` tool: reads and edits the stored profile from the command line.
#include <ostream>
#include <string>
#include <vector>

/// Runs `verb` (list, get, set-int, set-float, set-string, delete-all) with `args` against the
/// current application's store. Output goes to `out`, errors to `err`. Returns the exit code.
int RunPrefsCommand(const std::string& verb, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err);
