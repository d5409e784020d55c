// The profile on disk may be anything after a crash, a full disk or a hand edit: opening it
// must give a usable store (the file's values, or defaults with the damaged file kept aside).
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "platform/store/KeyValueStore.h"

namespace fuzz {

int Store(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    std::filesystem::path file = FreshFolder("store") / "profile.db";
    if (!WriteBytes(file, Text(data, size))) return 0;
    std::unique_ptr<eng::KeyValueStore> store = eng::KeyValueStore::Open(file);
    for (const eng::KeyValueStore::Entry& e : store->List())
        (void)eng::KeyValueStore::ValueText(e.value);
    (void)store->GetInt("COINSEARNED");
    (void)store->SetInt("COINSEARNED", 1);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::Store)
