/*
 * Keeps a per-application table from sprite name to shared, immutable pixels and a revision
 * number.
 */
#include "platform/image/SpritePixels.h"

#include <map>

#include "platform/core/Application.h"

namespace eng {

namespace {
struct SpritePixelsGlobals {
    std::map<std::string, SpritePixels::Entry, std::less<>> byName;
    std::uint64_t nextRevision = 1;
};
SpritePixelsGlobals& G() {
    return Application::Current().Global<SpritePixelsGlobals>();
}
}  // namespace

// The counter is shared by all names, so a sprite removed and put again gets a new revision.
// Entries handed out earlier keep their old image alive.
void SpritePixels::Put(const std::string& name, DecodedImage image) {
    auto& g = G();
    g.byName[name] =
        Entry{std::make_shared<const DecodedImage>(std::move(image)), g.nextRevision++};
}

void SpritePixels::Remove(const std::string& name) {
    G().byName.erase(name);
}

SpritePixels::Entry SpritePixels::Find(std::string_view name) {
    if (!Application::TryCurrent()) return {};
    auto& g = G();
    auto it = g.byName.find(name);
    return it == g.byName.end() ? Entry{} : it->second;
}

}  // namespace eng
