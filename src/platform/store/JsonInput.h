#pragma once
// JSON that comes from outside the program (content files, settings, downloaded documents):
// read from a regular file with a size cap, refused when nested deeper than a cap before the
// recursive parser and printer ever see it, parsed without exceptions. Messages quote at most
// a short excerpt of a value, so a hostile value never becomes a huge or deep log line.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct JsonLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 32;  ///< arrays and objects inside one another
};

/// The document in `text`, or nullopt with *error saying what is wrong: "larger than N bytes",
/// "nested deeper than N levels (line L)" or "not valid JSON (line L, column C)".
std::optional<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits,
                                        std::string* error);

/// ParseJson of a regular file's content; *error starts with the file's path.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file,
                                           const JsonLimits& limits, std::string* error);

/// At most about `maxChars` characters of a value's JSON text for a message: the value is
/// walked with a budget and cut with "...", never printed whole.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 60);

/// At most `maxChars` bytes of `text` (cut at a character boundary, "..." when cut), with
/// control characters shown as '?', so that quoted outside text stays one short line.
std::string Excerpt(std::string_view text, std::size_t maxChars = 60);

}  // namespace eng
