#pragma once
// What the menus' small content files (the daily rewards, the store offers) share: the text or
// the file parsed within size and depth limits, a fault turned into one log line and the
// built-in content, and the content loaded once per application. Each file names its list and
// reads one entry.
#include <spdlog/spdlog.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "platform/store/JsonInput.h"
#include "platform/store/JsonReader.h"

namespace menucontent {

/// The shape of a content file: one list, {"<key>": [fewest..most x {<itemKeys>}]}. Each entry
/// is checked to be an object of only those keys, then `item` reads it (its path is "key[i]").
template <class T>
struct ListFile {
    using ItemReader = void (*)(eng::JsonReader& r, const nlohmann::json& entry,
                                const std::string& path, T& content);
    const char* key;
    std::size_t fewest, most;
    std::set<std::string> itemKeys;
    ItemReader item;
    eng::JsonLimits limits{16 * 1024, 4};
};

/// Reads the document into `out` (with fromFile set), or returns the first fault as
/// "file: key: expected ..., got ..." and leaves `out` alone.
template <class T>
std::optional<std::string> Read(const ListFile<T>& shape, const nlohmann::json& doc,
                                std::string_view file, T* out) {
    eng::JsonReader r(file);
    T c;
    if (!doc.is_object()) {
        r.Fail("", "an object", &doc);
    } else if (r.Known(doc, "", {shape.key})) {
        if (const nlohmann::json* list =
                r.Array(doc, "", shape.key, true, shape.fewest, shape.most)) {
            for (std::size_t i = 0; i < list->size() && r.ok(); ++i) {
                const nlohmann::json& entry = (*list)[i];
                std::string path = eng::JsonReader::At(shape.key, i);
                if (!entry.is_object())
                    r.Fail(path, "an object", &entry);
                else if (r.Known(entry, path, shape.itemKeys))
                    shape.item(r, entry, path, c);
            }
        }
    }
    if (!r.ok()) return r.error();
    c.fromFile = true;
    *out = std::move(c);
    return std::nullopt;
}

template <class T>
std::optional<std::string> Parse(const ListFile<T>& shape, std::string_view text,
                                 std::string_view file, T* out) {
    std::string error;
    std::optional<nlohmann::json> doc = eng::ParseJson(text, shape.limits, &error);
    if (!doc) return std::string(file) + ": " + error;
    return Read(shape, *doc, file, out);
}

/// The content of `dir` / T::kFile; on a fault the log names it and T::Fallback() is used.
/// `what` names the built-in content in that line ("daily rewards").
template <class T>
T Load(const ListFile<T>& shape, const std::filesystem::path& dir, std::string_view what) {
    std::filesystem::path file = dir / T::kFile;
    std::string error;
    T c;
    std::optional<std::string> err;
    if (std::optional<nlohmann::json> doc = eng::ReadJsonFile(file, shape.limits, &error))
        err = Read(shape, *doc, file.string(), &c);
    else
        err = error;
    if (!err) return c;
    spdlog::error("{}; using the built-in {}", *err, what);
    return T::Fallback();
}

/// T::Load of the content directory, once per application.
template <class T>
const T& LoadedOnce() {
    struct Cache {
        std::optional<T> content;
    };
    auto& cache = eng::Application::Current().Global<Cache>();
    if (!cache.content) cache.content = T::Load(LevelContent::Directory());
    return *cache.content;
}

}  // namespace menucontent
