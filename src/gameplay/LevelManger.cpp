/*
 * Builds the play scene from stored choices and then serves as the shared access point for run
 * state. Awake registers the instance, chooses the player and branches into BuildFreeMode or
 * BuildLevel, so destruction mode also takes the level path. Both paths place the player, switch
 * on the free-look camera and start the music; the level path also records the LevelIntro that
 * other gameplay code reads. During play, callers report coins and kills here, and the free-mode
 * kill count leads to SpawnReinforcement.
 */
#include "gameplay/LevelManger.h"

#include "gameplay/TriggerObject.h"

#include "gameplay/GameLevels.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelIntro.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "profile/SoundManager.h"
#include "session/UIManagerObject.h"

namespace {

// The count must exceed this value, so 50 kills do nothing and the 51st triggers the spawn.
constexpr int kReinforcementAfter = 50;
constexpr int kReinforcementPerKind = 15;

// Held by the Application rather than by a component, so replacing the scene's LevelManger leaves
// the flag as it was. It starts false.
struct Statics {
    bool tempLevel = false;
};

// Tolerates an unset reference, which lets the build steps switch optional scene objects without
// checking each one.
void Activate(const eng::Ref<eng::GameObject>& ref, bool on = true) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

LevelManger* LevelManger::instance() {
    return eng::InstanceSlot<LevelManger>::Get();
}

bool& LevelManger::TempLevel() {
    return eng::Application::Current().Global<Statics>().tempLevel;
}

// The instance is registered before anything is activated or instantiated, so code reached during
// the build can already find it. The player must also be chosen before the branch, because both
// build paths move selectPlayer to a spawn point.
void LevelManger::Awake() {
    eng::InstanceSlot<LevelManger>::Set(this);
    coinsCounter = 0;
    // An empty Players list leaves a null reference; Activate and PlaceAt both skip null, so the
    // build continues without a player.
    selectPlayer = Players.empty() ? eng::Ref<eng::GameObject>() : Players[0];
    Activate(selectPlayer);
    if (envPopulation) {
        eng::GameObject* parent = populationParent.Get();
        eng::Instantiate(envPopulation, parent ? &parent->transform() : nullptr);
    }
    if (gamemode::IsDestruction()) Activate(destructionObjects);
    if (gamemode::IsFree())
        BuildFreeMode();
    else
        BuildLevel();
}

void LevelManger::BuildFreeMode() {
    eng::Random& random = eng::Application::Current().random();
    int r = random.Range(0, static_cast<int>(carPositionFreeMode.size()));
    PlayMusic();
    if (freeMode) {
        eng::GameObject* parent = freeModeParent.Get();
        eng::Instantiate(freeMode, parent ? &parent->transform() : nullptr);
    }
    Activate(AllCoins);
    // Guards the index when the list is empty: with size 0 the test r < 0 fails for a drawn 0, and
    // the player stays where the scene put it.
    if (r < static_cast<int>(carPositionFreeMode.size()))
        if (eng::GameObject* spawn = carPositionFreeMode[static_cast<size_t>(r)].Get())
            PlaceAt(selectPlayer.Get(), spawn->transform());
    Activate(freeLookCamera);
    Invoke(&LevelManger::OnScore, 1.0f);
    Activate(EnvJungle);
    PlayMusic();
    size_t own = static_cast<size_t>(PrefsManager::GetSelectedPlayerValue());
    // Hides the copy that matches the player's own selection. A negative selection turns into a
    // huge size_t, so the single bound check rejects it as well.
    if (own < FreeModeAnimals.size()) Activate(FreeModeAnimals[own], false);
    Activate(coinsShow, PrefsManager::GetCoinMode() == 1);
}

void LevelManger::BuildLevel() {
    int stored = PrefsManager::GetCurrentLevel() - 1;
    // Converts the 1-based stored level to an index and falls back to 0 outside the mission range.
    // Stored level 7 gives index 6, while a stored 0 gives -1 and therefore 0.
    currentLevel = stored < gamelevels::kMissionLevels && stored >= 0 ? stored : 0;
    eng::GameObject* root = static_cast<size_t>(currentLevel) < Levels.size()
                                ? Levels[static_cast<size_t>(currentLevel)].Get()
                                : nullptr;
    if (root) {
        root->SetActive(true);
        CurrentLevelIntro = root->GetComponent<LevelIntro>();
    }
    LevelIntro* intro = CurrentLevelIntro.Get();
    eng::Transform* spawn = nullptr;
    // Destruction mode has its own start point in the same level record. Without an intro, or with
    // that point unset, nothing is moved.
    if (intro)
        spawn = gamemode::IsDestruction() ? intro->destructModePos.Get() : intro->Position.Get();
    if (spawn) {
        PlaceAt(selectPlayer.Get(), *spawn);
        // The camera gets the same pose as the player, so the two start together instead of the
        // camera beginning at its scene position.
        PlaceAt(freeLookCamera.Get(), *spawn);
    }
    Activate(freeLookCamera);
    // IsCityLevel takes the 1-based level number, hence the + 1 on the index.
    Activate(gamelevels::IsCityLevel(currentLevel + 1) ? EnvCity : EnvJungle);
    PlayMusic();
}

void LevelManger::PlaceAt(eng::GameObject* go, const eng::Transform& spawn) {
    if (go) go->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
}

void LevelManger::PlayMusic() {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayAudio(sm->BgSound);
}

void LevelManger::OnScore() {
    UIManagerObject* ui = UIManagerObject::instance();
    if (!ui) return;
    ui->ShowPointsCounter();
    ui->PointsCounter(0);
}

void LevelManger::AddCoins(int coinstoAdd) {
    coinsCounter += coinstoAdd;
    if (eng::Text* t = coinAdd.Get()) t->SetText(std::to_string(coinsCounter));
    // Adds only the new coins to the profile. Adding coinsCounter instead would count earlier
    // pickups again: after 10 and then 5 coins, the profile must rise by 15, not 25.
    if (gamemode::IsFree()) PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + coinstoAdd);
}

void LevelManger::AnimalKilledInFreeMode() {
    animalsKilledCount += 1;
    // Once _once is set, later kills still raise the counter but return here, so the reinforcement
    // cannot repeat during this component's life.
    if (animalsKilledCount <= kReinforcementAfter || _once) return;
    _once = true;
    animalsKilledCount = 0;
    SpawnReinforcement();
}

void LevelManger::SpawnReinforcement() {
    freeModePositions.clear();
    // The collected list starts with the root itself, followed by the transforms below it; the
    // size check and the draw from index 1 both depend on that order.
    if (eng::GameObject* root = freeModeExtraAnimalPos.Get())
        for (eng::Transform* t : root->transform().AllInHierarchy()) freeModePositions.push_back(t);
    if (freeModePositions.size() < 2) return;  // only the parent: nowhere to spawn
    eng::Random& random = eng::Application::Current().random();
    for (const eng::Template& kind : freeModeAnimalTemplates) {
        for (int i = 0; i < kReinforcementPerKind; ++i) {
            // Starts at 1 to leave out the root at index 0. Positions are drawn independently, so
            // several animals may share one; two templates yield up to 30 animals.
            int k = random.Range(1, static_cast<int>(freeModePositions.size()));
            eng::Transform* at = freeModePositions[static_cast<size_t>(k)].Get();
            if (at) spawnedAnimal.push_back(eng::Instantiate(kind, at));
        }
    }
}

void LevelManger::EnableFreeModeEnemy(int value) {
    for (const auto& animal : FreeModeAnimals) Activate(animal);
    // An out-of-range value hides nothing, leaving the whole set active after the loop above.
    if (value >= 0 && static_cast<size_t>(value) < FreeModeAnimals.size())
        Activate(FreeModeAnimals[static_cast<size_t>(value)], false);
}

void LevelManger::CallLevelComplete() {
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->ShowLevelCompleteAfter(5);
}

void LevelManger::SetEnviroment(bool isJungle) {
    Activate(isJungle ? EnvJungle : EnvCity);
}

void LevelManger::MakeCameraAnimate() {
    Activate(Level1Camera, false);
    eng::GameObject* player = selectPlayer.Get();
    // The contacts component is looked up on the player object itself; without it the level-1
    // camera is still switched off, but the two contact objects stay unchanged.
    auto* contacts = player ? player->GetComponent<TriggerObject>() : nullptr;
    if (!contacts) return;
    Activate(contacts->scalerObject, true);
    Activate(contacts->ObjectAnimate, false);
}

void LevelManger::ResetPlayer() {
    eng::GameObject* player = selectPlayer.Get();
    if (!player) return;
    eng::Transform& t = player->transform();
    // Raises the player before levelling it: a height of 2 becomes 7, and angles of (30, 90, 170)
    // become (0, 90, 0), so the heading survives while pitch and roll are cleared.
    t.SetPosition(t.position() + eng::Vec3{0, 5, 0});
    t.SetEulerAngles({0, t.eulerAngles().y, 0});
}

void LevelManger::MakeKinamatic() {
    eng::GameObject* player = selectPlayer.Get();
    if (!player) return;
    // A kinematic body no longer responds to forces or gravity, and nothing in this class turns
    // that off again.
    if (auto* body = player->GetComponent<eng::Rigidbody>()) body->SetIsKinematic(true);
}

void LevelManger::RemoveAudioSource() {
    // Disables the source on this object but keeps the component, so it could be enabled again.
    if (auto* source = GetComponent<eng::AudioSource>()) source->SetEnabled(false);
}

void LevelManger::ActiveCoin() {
    StartCoroutine(CoinCycle());
}

eng::Routine LevelManger::CoinCycle() {
    for (;;) {
        // The wait comes first, so coins return at about 8 s, 16 s and so on. AllCoins is looked
        // up again after each wait, and a round without it is skipped while the cycle goes on.
        co_await eng::WaitForSeconds{8.0f};
        if (eng::GameObject* coins = AllCoins.Get())
            for (eng::GameObject* coin : coins->childObjects()) coin->SetActive(true);
    }
}
