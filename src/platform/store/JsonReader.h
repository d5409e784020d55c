#pragma once
// Reads typed values out of a parsed JSON document from outside (content, settings), checking
// each against what the reader expects: type, range, allowed words, array sizes, known keys.
// The first fault is kept as "file: key.path: expected ..., got <short excerpt>", and every
// later read fails at once, so a caller can chain reads and report one clear error.
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"

namespace eng {

/// A box that positions must lie in, with a word for messages ("the jungle").
struct Region {
    Vec3 min, max;
    std::string where;
};

class JsonReader {
  public:
    using json = nlohmann::json;
    static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kMaxStringChars = 2000;

    explicit JsonReader(std::string_view file) : file_(file) {}
    bool ok() const { return !error_; }
    const std::optional<std::string>& error() const { return error_; }

    /// Records "file: path: expected `expected`, got <excerpt of got, or nothing>"; false.
    bool Fail(const std::string& path, const std::string& expected, const json* got);
    /// The same with the text to show for what was found.
    bool FailWith(const std::string& path, const std::string& expected, const std::string& got);

    /// Fails on a key of `obj` that is not in `known` (a typo would silently drop a value).
    bool Known(const json& obj, const std::string& path, const std::set<std::string>& known);

    /// The member `key` of `obj`; a missing required member is a fault.
    const json* Member(const json& obj, const std::string& path, const char* key, bool required);

    bool Number(const json& obj, const std::string& path, const char* key, float* out, float min,
                float max, bool required = true);
    bool Int(const json& obj, const std::string& path, const char* key, int* out, int min, int max,
             bool required = true);
    /// An integer value found at `path` (an array entry, say).
    bool IntValue(const json& value, const std::string& path, int* out, int min, int max);
    /// A string of at most `maxChars` bytes.
    bool String(const json& obj, const std::string& path, const char* key, std::string* out,
                bool required = true, std::size_t maxChars = kMaxStringChars);
    bool Bool(const json& obj, const std::string& path, const char* key, bool* out);
    bool OneOf(const json& obj, const std::string& path, const char* key, std::string* out,
               const std::set<std::string>& allowed, bool required = true);
    /// [x, y, z] of finite numbers inside `bounds`.
    bool Vec3(const json& obj, const std::string& path, const char* key, eng::Vec3* out,
              const Region& region, bool required = true);
    bool Vec3Value(const json& value, const std::string& path, eng::Vec3* out,
                   const Region& region);

    /// The array `key` with minSize..maxSize entries (null when optional and missing).
    const json* Array(const json& obj, const std::string& path, const char* key, bool required,
                      std::size_t minSize = 0, std::size_t maxSize = kAnySize);
    const json* Object(const json& obj, const std::string& path, const char* key, bool required);

    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string At(const std::string& path, std::size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }
    static std::string List(const std::set<std::string>& words);

  private:
    std::string file_;
    std::optional<std::string> error_;
};

}  // namespace eng
