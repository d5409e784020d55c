#pragma once
// Turns the choices stored in the profile (mode, level, crocodile, coin mode) into a playable
// level when the play scene is created, and is the registry the other gameplay parts reach
// during play: the player, the level record, the run's coins and destruction points, and the
// free-mode kill counter behind the one-time reinforcement.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/render/Material.h"

class LevelIntro;

namespace eng {
class Renderer;
class Text;
}  // namespace eng

class LevelManger : public eng::Component {
  public:
    /// The manager of the current scene, or null.
    static LevelManger* instance();
    /// The mission was opened for one play by a video; survives scene loads.
    static bool& TempLevel();

    std::vector<eng::Ref<eng::GameObject>> Levels;   ///< index = level number - 1
    std::vector<eng::Ref<eng::GameObject>> Players;  ///< only entry 0 is used
    std::vector<int> reward;                         ///< coins per level, index = level - 1
    eng::Template freeMode;
    eng::Ref<eng::GameObject> freeModeParent;
    eng::Template envPopulation;
    eng::Ref<eng::GameObject> populationParent;
    eng::Ref<eng::GameObject> destructionObjects;
    eng::Ref<eng::GameObject> freeLookCamera;
    eng::Ref<eng::GameObject> selectPlayer;
    eng::Ref<eng::GameObject> Level1Camera;
    std::vector<eng::Ref<eng::GameObject>> carPositionFreeMode;
    int currentLevel = 0;
    eng::Ref<eng::GameObject> AllCoins;
    eng::Ref<eng::GameObject> coinsShow;
    int coinsCounter = 0;
    eng::Ref<eng::Text> coinAdd;
    std::vector<eng::Ref<eng::GameObject>> FreeModeAnimals;  ///< index = crocodile number
    eng::Ref<eng::GameObject> EnvJungle;
    eng::Ref<eng::GameObject> EnvCity;
    eng::Ref<LevelIntro> CurrentLevelIntro;  ///< null in free mode
    eng::Ref<eng::GameObject> freeModeExtraAnimalPos;
    std::vector<eng::Template> freeModeAnimalTemplates;
    int animalsKilledCount = 0;
    int currentDestructionPoints = 0;
    eng::Ref<eng::GameObject> xrayCam;
    eng::Ref<eng::Renderer> playerMesh;
    eng::MaterialPtr transparentMat;
    std::vector<eng::Ref<eng::Transform>> freeModePositions;
    std::vector<eng::Ref<eng::GameObject>> spawnedAnimal;
    bool _once = false;

    /// Shows the session's points counter at 0 (free mode, 1 s after the build).
    void OnScore();
    /// Coins picked up; in free mode the profile's coins rise at once.
    void AddCoins(int coinstoAdd);
    /// Counts an experience-earning free-mode kill; the 51st spawns the reinforcement once.
    void AnimalKilledInFreeMode();
    /// Activates every free-mode crocodile copy except number `value`.
    void EnableFreeModeEnemy(int value);
    /// Asks for the level-complete sequence in 5 s.
    void CallLevelComplete();
    /// Activates the jungle when true, else the city (never deactivates).
    void SetEnviroment(bool isJungle);
    /// Ends a camera shot: hides the level-1 camera, and on the player's contacts shows
    /// scalerObject and hides ObjectAnimate.
    void MakeCameraAnimate();
    /// Lifts the player 5 units and keeps only its yaw.
    void ResetPlayer();
    void MakeKinamatic();
    void RemoveAudioSource();
    /// Starts the coin respawn cycle: every 8 s of game time all coins come back.
    void ActiveCoin();

    void Awake() override;

  private:
    void BuildFreeMode();
    void BuildLevel();
    void PlaceAt(eng::GameObject* go, const eng::Transform& spawn);
    void PlayMusic();
    void SpawnReinforcement();
    eng::Routine CoinCycle();
};
