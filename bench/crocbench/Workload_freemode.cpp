// Free-mode workload: the real play scene in free mode (the jungle, its population, the
// crocodile standing still), topped up with roaming animals from the game's own templates until
// N AI-driven animals are alive. Run with --profile for the time per system.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Workload.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/AIAgent.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"
#include "scenes/PreyTemplates.h"

namespace {

// Land animals that roam the jungle on their own.
const char* const kRoamers[] = {"deer",  "zebra", "wolf",   "hyena",   "sheep",
                                "goat",  "dog",   "rabbit", "chicken", "villager"};

std::filesystem::path& DataDir() {
    static std::filesystem::path dir;
    return dir;
}

int CountAnimals(eng::Scene& scene) {
    int n = 0;
    for (auto& go : scene.objects())
        if (!go->IsDestroyPending() && go->activeInHierarchy())
            if (auto* ai = go->GetComponent<eng::AIAgent>(); ai && ai->enabled()) ++n;
    return n;
}

void Setup(bench::WorkloadContext& ctx) {
    eng::Application& app = ctx.app;
    char pattern[] = "/tmp/crocbench-freemode-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary data folder");
    DataDir() = pattern;
    eng::PlayerPrefs::Open(ProfileFile(DataDir()));
    eng::PlayerPrefs::SetString(PrefsManager::gameMode, "free");
    if (!BootGame(app, GameOptions{DataDir(), "GamePlay"}))
        throw std::runtime_error("the play scene did not load");
    for (int i = 0; i < 300; ++i) app.Step();  // loading, statement, population
    eng::Scene* scene = app.scenes().activeScene();
    eng::GameObject* extra = scene->CreateObject("BenchAnimals");
    auto& nav = eng::NavigationSystem::Current();
    int have = CountAnimals(*scene);
    for (int i = 0, tries = 0; have < ctx.objects && tries < ctx.objects * 8; ++tries) {
        const eng::Template* t = FindPreyTemplate(kRoamers[i++ % std::size(kRoamers)]);
        eng::Vec3 p;
        if (!t || !nav.RandomPointInRadius({0, 0, 0}, 200, p)) continue;
        eng::Instantiate(*t, p, eng::Quat::Identity(), &extra->transform());
        ++have;
    }
    app.Step();
}

std::string Extra(bench::WorkloadContext& ctx) {
    int animals = CountAnimals(*ctx.app.scenes().activeScene());
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    return fmt::format(" animals={}", animals);
}

bench::Register freemode({"freemode", Setup, Extra});

}  // namespace
