// The catalog the game plays: the content directory's file, read once per application. Kept
// apart from the reader, which links without the game's art and content folders.
#include <optional>

#include "gameplay/LevelContent.h"
#include "menus/CrocodileCatalog.h"
#include "platform/core/Application.h"
#include "scenes/art/CrocodileSkins.h"

namespace {

struct CatalogCache {
    std::optional<CrocodileCatalog> catalog;
};

}  // namespace

const CrocodileCatalog& CrocodileCatalog::Current() {
    auto& cache = eng::Application::Current().Global<CatalogCache>();
    if (!cache.catalog)
        cache.catalog = Load(LevelContent::Directory(), static_cast<int>(CrocodileSkins().size()));
    return *cache.catalog;
}
