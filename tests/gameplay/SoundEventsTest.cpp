// The game's sounds are requested by the events that cause them, as the audio system records
// what plays: music when a level is started straight into play, the crocodile's jump, bite,
// splash, injury and death, a coin, a hurt animal's cry and a person's scream, and the
// level-complete jingle.
#include <algorithm>

#include "PlaySceneFixture.h"
#include "gameplay/AIShowForAttack.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/AnimalController.h"
#include "platform/physics/Rigidbody.h"

namespace {

struct Heard {
    eng::Application& app;
    bool operator()(const std::string& clip) const {
        const auto& h = eng::AudioSystem::Of(app).history();
        return std::any_of(h.begin(), h.end(), [&](const auto& r) { return r.clip == clip; });
    }
};

void Teleport(eng::GameObject& go, eng::Vec3 to) {
    go.transform().SetPosition(to);
    if (auto* body = go.GetComponent<eng::Rigidbody>()) body->MovePosition(to);
}

// The nearest AI creature of the free world whose kind flag is (or is not) a person's.
eng::AIAgent* Creature(PlayScene& s, bool person) {
    for (const auto& go : s.app.scenes().activeScene()->objects()) {
        if (!go->activeInHierarchy()) continue;
        auto* prey = go->GetComponent<AIShowForAttack>();
        auto* ai = go->GetComponent<eng::AIAgent>();
        if (prey && ai && prey->isHuman == person) return ai;
    }
    return nullptr;
}

TEST(SoundEvents, EachEventRequestsItsSound) {
    PlayScene s("free", 1);
    Heard heard{s.app};
    s.RealSeconds(1.5);
    EXPECT_TRUE(heard("play_music")) << "music when the level is started straight into play";
    eng::GameObject* croc = s.lm().selectPlayer.Get();
    ASSERT_NE(croc, nullptr);
    auto* animal = croc->GetComponent<eng::AnimalController>();
    s.ui().SkipObjectivePanel();
    s.Frames(5);

    eng::Input::Get().InjectKey(eng::Key::Space, true);
    s.Frames(2);
    eng::Input::Get().InjectKey(eng::Key::Space, false);
    s.RealSeconds(1.5);
    EXPECT_TRUE(heard("jump"));

    eng::Input::Get().InjectKey(eng::Key::X, true);
    s.Frames(2);
    eng::Input::Get().InjectKey(eng::Key::X, false);
    s.Frames(30);
    EXPECT_TRUE(heard("bite"));

    eng::GameObject* coins = s.lm().AllCoins.Get();
    ASSERT_TRUE(coins && coins->transform().childCount() > 0);
    Teleport(*croc, coins->transform().GetChild(0)->position());
    s.Frames(20);
    EXPECT_TRUE(heard("coin"));

    Teleport(*croc, {0, -1.2f, 20});  // the river's middle
    s.Frames(60);
    EXPECT_TRUE(heard("splash"));

    for (bool person : {false, true}) {
        eng::AIAgent* prey = Creature(s, person);
        ASSERT_NE(prey, nullptr) << person;
        prey->Damage(1);
        s.Frames(2);
    }
    EXPECT_TRUE(heard("animal_cry"));
    EXPECT_TRUE(heard("scream"));

    animal->Damage(1, {0, 0, 1});
    s.Frames(2);
    EXPECT_TRUE(heard("injury"));
    animal->Kill();
    s.Frames(2);
    EXPECT_TRUE(heard("death"));

    s.ui().ShowLevelComplete();
    s.Frames(2);
    EXPECT_TRUE(heard("level_complete"));
}

}  // namespace
