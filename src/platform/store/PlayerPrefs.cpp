/*
 * Forwards static preference calls to one store, kept together with the write-failure handler in a
 * slot obtained from the current application. Setters and DeleteAll pass their success flag to
 * Report, which hands the store's error text to the handler; reads and Save bypass it. The handler
 * may be set before or after Open, since opening replaces only the store.
 */
#include "platform/store/PlayerPrefs.h"

#include <chrono>
#include <memory>

#include "platform/core/Application.h"
#include "platform/store/KeyValueStore.h"

namespace eng {

namespace {
// The profile belongs to the running program, which reads some values every frame; a value
// another process (the prefs tool) commits meanwhile is seen within this time.
constexpr std::chrono::milliseconds kOtherWritersSeenWithin{1000};

struct StoreSlot {
    std::unique_ptr<KeyValueStore> store;
    std::function<void(const std::string&)> onWriteFailure;
};
StoreSlot& Slot() {
    return Application::Current().Global<StoreSlot>();
}
// Dereferences the store unchecked: callers evaluate Store() for the argument first, so the slot
// is already filled.
void Report(bool written) {
    StoreSlot& slot = Slot();
    if (!written && slot.onWriteFailure) slot.onWriteFailure(slot.store->LastError());
}
}  // namespace

KeyValueStore& PlayerPrefs::Open(const std::filesystem::path& file) {
    // The new store is built before the old one is destroyed. Values set in an earlier in-memory
    // store are not copied over, and references to it end here.
    Slot().store = KeyValueStore::Open(file);
    Slot().store->SetRevalidationPeriod(kOtherWritersSeenWithin);
    return *Slot().store;
}

KeyValueStore& PlayerPrefs::Store() {
    auto& slot = Slot();
    if (!slot.store) slot.store = KeyValueStore::OpenInMemory();
    return *slot.store;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t def) {
    return Store().GetInt(key, def);
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string def) {
    return Store().GetString(key, std::move(def));
}
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Report(Store().SetInt(key, value));
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Report(Store().SetFloat(key, value));
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Report(Store().SetString(key, value));
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteAll() {
    Report(Store().DeleteAll());
}
void PlayerPrefs::Save() {
    Store().Flush();
}
void PlayerPrefs::SetWriteFailureHandler(std::function<void(const std::string&)> handler) {
    Slot().onWriteFailure = std::move(handler);
}

}  // namespace eng
