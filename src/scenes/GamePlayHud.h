#pragma once
// The play scene's screens: the in-play controls canvas ("RCC_Canvas": stick, bars, buttons,
// counters, timer), a further HUD canvas ("HudCanvas": the coin counter), the panels canvas
// (statements, pause menu, end-of-level panels, gift, flash) and the loading root. Widgets
// are built first and wired into the controllers afterwards, so that the controllers wake
// after every widget exists. Buttons reach the controllers through their instances at click
// time.
#include <vector>

#include "platform/core/Ref.h"

namespace eng {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace eng
class LevelManger;
class ObjectiveHandler;
class UIManagerObject;

struct GamePlayHud {
    eng::Ref<eng::GameObject> controls, hud, panels, loading;
    eng::Ref<eng::Camera> uiCamera;
    // Controls.
    eng::Ref<eng::GameObject> touchpad, healthBar, staminaBar, skipButton, attackButton,
        attackTutorial, pointCounter, textEffect, miniMap, giftButton, drinkWater, eatButton,
        lieDown, pauseButton;
    eng::Ref<eng::Image> warningImage, runButton, hintImage;
    eng::Ref<eng::Text> giftTimeText, enemyText, destructionPointText, destructionPointAnim;
    std::vector<eng::Ref<eng::GameObject>> perfectEffects, abilityButtons;
    std::vector<eng::Ref<eng::Text>> abilityCounts;
    std::vector<eng::Ref<eng::RectTransform>> movableButtons, customPositions;
    // Hud.
    eng::Ref<eng::GameObject> coinsShow;
    eng::Ref<eng::Text> coinsText;
    // Panels.
    eng::Ref<eng::GameObject> objectivePanel, destructionObjectivePanel, pauseMenu,
        levelCompleteMenu, levelFailMenu, continuePanel, timeupsDialog, completeText,
        giftCongratsPanel;
    eng::Ref<eng::Text> objectiveText, objectiveText2, destructionObjectiveText, failStatement,
        giftAmountText, timeUpText;
    eng::Ref<eng::Image> hintImage2, flash;

    /// Hands the widgets to the session controller.
    void WireSession(UIManagerObject& ui) const;
    void WireTracker(ObjectiveHandler& tracker) const;
    void WireLevelManager(LevelManger& lm) const;
};

/// Builds the canvases and their widgets (the level timer rides on the controls canvas).
/// `player` is the crocodile whose input the on-screen buttons press.
GamePlayHud BuildGamePlayHud(eng::Scene& scene, eng::GameObject* player);
