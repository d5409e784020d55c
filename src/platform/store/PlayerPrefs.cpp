#include "platform/store/PlayerPrefs.h"

#include <memory>

#include "platform/core/Application.h"
#include "platform/store/KeyValueStore.h"

namespace eng {

namespace {
struct StoreSlot {
    std::unique_ptr<KeyValueStore> store;
};
StoreSlot& Slot() {
    return Application::Current().Global<StoreSlot>();
}
}  // namespace

KeyValueStore& PlayerPrefs::Open(const std::filesystem::path& file) {
    Slot().store = KeyValueStore::Open(file);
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
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Flush();
}

}  // namespace eng
