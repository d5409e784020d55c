// The quests the game plays: the content directory's file, cached per application and read
// again when the directory changes. Kept apart from the reader, which links without the game.
#include <filesystem>
#include <optional>

#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "session/QuestContent.h"

namespace {

struct Cache {
    std::filesystem::path loadedFrom;
    std::optional<QuestContent> content;
};

}  // namespace

const QuestContent& QuestContent::Current() {
    auto& cache = eng::Application::Current().Global<Cache>();
    std::filesystem::path dir = LevelContent::Directory();
    if (!cache.content || cache.loadedFrom != dir) {
        cache.content = Load(dir);
        cache.loadedFrom = dir;
    }
    return *cache.content;
}
