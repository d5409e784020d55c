#pragma once
// The engine's persistent key/value store as the game sees it: static calls on the
// application's store. Until a file store is opened the application keeps its values in
// memory, so tests and tools run without touching the disk.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class KeyValueStore;

class PlayerPrefs {
  public:
    /// Opens (or creates) the store file for the current application; a damaged file is
    /// moved aside by the store. Returns the store, which the application owns. Repeated
    /// reads come from memory; a value another process commits to the file is seen within a
    /// second (a key both write holds whichever set came last).
    static KeyValueStore& Open(const std::filesystem::path& file);
    /// The current application's store (an in-memory one if none was opened).
    static KeyValueStore& Store();

    static std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string def = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteAll();
    /// Makes every set so far durable against power loss (a few milliseconds).
    static void Save();

    /// Called with the store's LastError() whenever a set or delete fails (disk full, file
    /// gone read-only...), on the calling thread. The game uses it to tell the player; the
    /// failure is logged by the store either way.
    static void SetWriteFailureHandler(std::function<void(const std::string& error)> handler);
};

}  // namespace eng
