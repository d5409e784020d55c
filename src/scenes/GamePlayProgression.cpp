/*
 * Builds the free-mode progression widgets in two stages and fills the session controller with the
 * quest data they work from. The first stage puts the experience bar, quest button, pop-up and
 * tutorial overlay on the existing controls canvas; the second copies the quests, records where
 * quest creatures go, and makes the quest and level-up panels on a new canvas. The stages are tied
 * together by the tutorial: the first stores its overlay in the session controller, and the second
 * reads it back to give the tutorial its claim hand and close button.
 */
#include "scenes/GamePlayProgression.h"

#include <functional>
#include <string>

#include "gameplay/GameLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayHud.h"
#include "scenes/PreyTemplates.h"
#include "scenes/UiBuild.h"
#include "session/FreeModeTutorial.h"
#include "session/QuestContent.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Transform;

namespace {

constexpr eng::Color kDark{0, 0, 0, 0.55f};
constexpr eng::Color kPanel{0.05f, 0.12f, 0.08f, 0.94f};
constexpr eng::Color kGold{1, 0.85f, 0.2f, 1};
constexpr eng::Color kGreen{0.45f, 0.85f, 0.3f, 1};
constexpr eng::Color kTitle{0.55f, 0.9f, 0.35f, 1};
// Both corners of these anchors are the same point, so a place's size is absolute. Under kStretch
// the size is added to the parent's instead, which is why insets there are negative.
constexpr ui::Anchor kMidLeft{{0, 0.5f}, {0, 0.5f}};
constexpr ui::Anchor kMidRight{{1, 0.5f}, {1, 0.5f}};
// The experience label starts as "0 / 100", so a change here needs the same change in that text.
constexpr int kExperienceStep = 100;

std::function<void()> Session(void (UIManagerObject::*op)()) {
    return [op] {
        if (UIManagerObject* ui = UIManagerObject::instance()) (ui->*op)();
    };
}

// Finds the tutorial at the press, as Session does for the controller; without an instance the
// press does nothing.
std::function<void()> OnTutorial(void (FreeModeTutorial::*op)()) {
    return [op] {
        if (FreeModeTutorial* t = FreeModeTutorial::instance()) (t->*op)();
    };
}

// A bar that grows by its fill fraction while its rectangle stays fixed. It starts empty, so
// progress is shown by setting the fill amount, not the size.
eng::Image* Fill(Transform& parent, const std::string& name, const ui::Place& place,
                 eng::Color color) {
    eng::Image* img = ui::Picture(parent, name, "bar", place, color);
    img->SetType(eng::Image::Type::Filled);
    img->SetFillMethod(eng::Image::FillMethod::Horizontal);
    img->SetFillAmount(0);
    return img;
}

// Returns its argument so that an object can be switched off and stored in a field in one
// statement.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// The bar under the timer: the level in a circle, the fill, "collected / needed", and the
// "+N" pop-up of the points just gained. Shown by the free-mode session every frame.
void ExperienceBar(UIManagerObject& ui, Transform& c) {
    GameObject* bg = ui::Panel(c, "ExpBarBg", {ui::kTop, {0, -150}, {520, 56}}, kDark);
    bg->GetComponent<eng::Image>()->SetSprite("bar");
    Transform& b = bg->transform();
    // Centred on the bar's left edge, the 84-wide badge reaches 42 into it. The fill is 60
    // narrower than the 520 bar and shifted right by 24, so it runs from 54 to 514 and stays clear
    // of the badge.
    eng::Image* badge =
        ui::Picture(b, "ExpLevelBadge", "circle", {kMidLeft, {0, 0}, {84, 84}}, kGreen);
    ui.expLevelNo =
        ui::Label(badge->transform(), "ExpLevelNo", "1", {ui::kStretch, {0, 0}, {0, 0}}, 40);
    ui.expBarFill = Fill(b, "ExpBarFill", {ui::kStretch, {24, 0}, {-60, -14}}, kGreen);
    ui.expText = ui::Label(b, "ExpText", "0 / 100", {ui::kStretch, {24, 0}, {-60, 0}}, 30);
    ui.expAnimText = ui::Label(b, "ExpAnimText", "", {ui::kBottom, {0, -36}, {220, 50}}, 40, kGold);
    // Hidden separately from the bar, so that showing the bar does not also show a gain.
    Hidden(&ui.expAnimText->gameObject());
    ui.expBarBg = Hidden(bg);
    ui.expDifference = kExperienceStep;
}

void QuestButton(UIManagerObject& ui, Transform& c) {
    eng::Button* b = ui::Button(c, "QuestButton", "QUESTS", {ui::kTopLeft, {150, -260}, {220, 90}},
                                Session(&UIManagerObject::ShowHideQuestPanel));
    // A child of the button, so it disappears with the button, yet it has its own switch and can
    // stay off while the button is shown.
    GameObject* alert = &ui::Label(b->transform(), "QuestAlert", "!",
                                   {ui::kTopRight, {0, 0}, {50, 50}}, 40, {1, 0.3f, 0.2f, 1})
                             ->gameObject();
    ui.questAlert = Hidden(alert);
    ui.questBtn = Hidden(&b->gameObject());  // the free-mode session shows it
}

// Progress of a slot counted just now: picture, title, bar and count, or "COMPLETED!".
void QuestPopUp(UIManagerObject& ui, Transform& c) {
    GameObject* bg = ui::Panel(c, "PopUpAlertBg", {ui::kTop, {0, -260}, {640, 120}}, kDark);
    Transform& p = bg->transform();
    ui.popUpAlertImg = ui::Picture(p, "PopUpAlertImg", "", {kMidLeft, {65, 0}, {90, 90}});
    ui.popUpTitle = ui::Label(p, "PopUpTitle", "", {ui::kTop, {50, -30}, {500, 44}}, 32);
    GameObject* track = ui::Panel(p, "PopUpFillTrack", {ui::kBottom, {20, 30}, {360, 24}}, kDark);
    ui.popUpFillBar =
        Fill(track->transform(), "PopUpFillBar", {ui::kStretch, {0, 0}, {-4, -4}}, kGreen);
    ui.popUpCount = ui::Label(p, "PopUpCount", "", {kMidRight, {-60, -22}, {110, 40}}, 30);
    // Lies across the same strip as the fill track and is made after it, so it is drawn over the
    // bar when switched on.
    ui.questCompleted = Hidden(
        &ui::Label(p, "QuestCompleted", "COMPLETED!", {ui::kBottom, {40, 30}, {400, 44}}, 36, kGold)
             ->gameObject());
    ui.popUpAlertBg = Hidden(bg);
}

// A dim over the play controls (it does not catch taps) with the experience explanation and
// the hands; the widgets it points at are lifted into it while it points.
void Tutorial(UIManagerObject& ui, Transform& c) {
    GameObject* overlay =
        ui::Panel(c, "FreeModeTutorial", {ui::kStretch, {0, 0}, {0, 0}}, {0, 0, 0, 0.45f});
    overlay->GetComponent<eng::Image>()->SetRaycastTarget(false);
    auto* t = overlay->AddComponent<FreeModeTutorial>();
    Transform& o = overlay->transform();
    // This pop-up and the first hand are left active inside the hidden overlay, so switching the
    // overlay on opens with the experience step. The quest pop-up and its hand are hidden on their
    // own and need a separate switch.
    GameObject* exp = ui::Panel(o, "ExpPopUp", {ui::kCenter, {0, 40}, {900, 300}}, kPanel);
    ui::Label(exp->transform(), "ExpPopUpText",
              "Every creature you eat gives experience. Fill the bar to level up!",
              {ui::kTop, {0, -90}, {820, 120}}, 38);
    ui::Button(exp->transform(), "ExpOkayButton", "OK", {ui::kBottom, {180, 70}, {240, 90}},
               OnTutorial(&FreeModeTutorial::BtnExpOkay));
    ui::Button(exp->transform(), "FreeTutorialSkipButton", "SKIP TUTORIAL",
               {ui::kBottom, {-180, 70}, {340, 90}}, OnTutorial(&FreeModeTutorial::SkipTutorial));
    t->expPopUp = exp;
    t->handPointer =
        &ui::Label(o, "HandPointer", "^", {ui::kTop, {0, -220}, {80, 80}}, 70, kGold)->gameObject();
    t->questHandPointer = Hidden(
        &ui::Label(o, "QuestHandPointer", "<", {ui::kTopLeft, {300, -260}, {80, 80}}, 70, kGold)
             ->gameObject());
    GameObject* quest =
        Hidden(ui::Panel(o, "QuestPopUp", {ui::kTopLeft, {620, -280}, {560, 170}}, kPanel));
    ui::Label(quest->transform(), "QuestPopUpText", "Quests pay coins. Open them here!",
              {ui::kTop, {0, -40}, {520, 60}}, 34);
    ui::Button(quest->transform(), "FreeTutorialSkipButton", "SKIP TUTORIAL",
               {ui::kBottom, {0, 35}, {300, 56}}, OnTutorial(&FreeModeTutorial::SkipTutorial));
    t->questpopUp = quest;
    t->human = "quest_human";
    t->hen = "quest_hen";
    t->rabbit = "quest_rabbit";
    t->duck = "quest_duck";
    // The overlay is hidden only as a whole here, and the stored reference is also how QuestPanel
    // reaches the tutorial component.
    ui.freeModeTutorialObj = Hidden(overlay);
}

// One row of the quest panel: picture, description, progress, reward and claim button.
QuestDetails Slot(Transform& panel, int s, FreeModeTutorial* tutorial) {
    std::string n = std::to_string(s);
    // Rows go down from a fixed first position: slots 0, 1 and 2 sit at 150, 0 and -150. Each row
    // is 130 high, which leaves 20 between neighbours.
    float y = 150.0f - 150.0f * static_cast<float>(s);
    GameObject* row = ui::Panel(panel, "QuestSlot" + n, {ui::kCenter, {0, y}, {1240, 130}}, kDark);
    Transform& r = row->transform();
    QuestDetails d;
    d.enemyImage = ui::Picture(r, "QuestImage" + n, "", {kMidLeft, {75, 0}, {100, 100}});
    d.infoText = ui::Label(r, "QuestInfo" + n, "", {kMidLeft, {450, 25}, {580, 50}}, 34);
    GameObject* track =
        ui::Panel(r, "QuestFillTrack" + n, {kMidLeft, {400, -28}, {480, 26}}, kDark);
    // The fill is 4 smaller than its track both ways, so 476 by 22 inside 480 by 26, which leaves
    // a 2-wide border.
    d.fillImage =
        Fill(track->transform(), "QuestFill" + n, {ui::kStretch, {0, 0}, {-4, -4}}, kGreen);
    d.enemyCount = ui::Label(r, "QuestCount" + n, "", {kMidLeft, {720, -28}, {140, 40}}, 30);
    ui::Picture(r, "QuestRewardCoin" + n, "coin", {kMidRight, {-400, 0}, {50, 50}}, kGold);
    d.rewardText =
        ui::Label(r, "QuestReward" + n, "", {kMidRight, {-300, 0}, {140, 50}}, 36, kGold);
    // The slot number is captured by value because the press comes long after this call has
    // returned. It counts from zero, like the rows.
    eng::Button* claim =
        ui::Button(r, "ClaimButton" + n, "CLAIM", {kMidRight, {-120, 0}, {200, 90}}, [s] {
            if (UIManagerObject* ui = UIManagerObject::instance()) ui->ClaimQuest(s);
        });
    d.claimbtn = claim;
    d.claimAnim = Hidden(
        &ui::Label(r, "ClaimAnim" + n, "+ COINS!", {kMidRight, {-120, 70}, {260, 50}}, 36, kGold)
             ->gameObject());
    // The tutorial has a single field for this hand, so only the first row makes one, and only
    // when there is a tutorial to hold it.
    if (s == 0 && tutorial)
        tutorial->claimHandPointer = Hidden(
            &ui::Label(r, "ClaimHandPointer", ">", {kMidRight, {-260, 0}, {60, 80}}, 70, kGold)
                 ->gameObject());
    return d;
}

void QuestPanel(UIManagerObject& ui, Transform& c, const QuestContent& content) {
    // The height follows the number of slots: 200 for the title and margins plus 150 a row, so
    // three slots give 650.
    GameObject* panel = ui::Panel(
        c, "QuestPanel",
        {ui::kCenter, {0, 0}, {1340, 200 + 150.0f * static_cast<float>(content.slots)}}, kPanel);
    panel->GetComponent<eng::Image>()->SetSprite("window");
    Transform& p = panel->transform();
    ui::Label(p, "QuestPanelTitle", "QUESTS", {ui::kTop, {0, -55}, {600, 80}}, 60, kTitle);
    // Null when the overlay has not been built. The panel still works then, only without the claim
    // hand and without passing on its close button.
    GameObject* tutorialObj = ui.freeModeTutorialObj.Get();
    FreeModeTutorial* tutorial =
        tutorialObj ? tutorialObj->GetComponent<FreeModeTutorial>() : nullptr;
    // Rows are appended in slot order, so a row's index in currentQuestsUi equals the number its
    // claim button passes to ClaimQuest. This relies on the list being empty beforehand.
    for (int s = 0; s < content.slots; ++s) ui.currentQuestsUi.push_back(Slot(p, s, tutorial));
    eng::Button* close =
        ui::Button(p, "QuestCloseButton", "X", {ui::kTopRight, {-60, -55}, {90, 80}},
                   Session(&UIManagerObject::ShowHideQuestPanel));
    if (tutorial) tutorial->questCloseBtn = &close->gameObject();
    ui.questPanel = Hidden(panel);
}

void LevelUpPanel(UIManagerObject& ui, Transform& c) {
    GameObject* panel = ui::Panel(c, "LevelUpCongrats", {ui::kCenter, {0, 0}, {1000, 560}}, kPanel);
    panel->GetComponent<eng::Image>()->SetSprite("window");
    Transform& p = panel->transform();
    ui::Label(p, "LevelUpTitle", "LEVEL UP!", {ui::kTop, {0, -70}, {800, 90}}, 70, kTitle);
    eng::Image* star =
        ui::Picture(p, "LevelUpStar", "star", {ui::kCenter, {0, 40}, {200, 200}}, kGold);
    // Stretched over the star and parented to it, so the number stays centred on the picture; the
    // dark colour stands out against the gold.
    ui.congratsLevelNo = ui::Label(star->transform(), "CongratsLevelNo", "",
                                   {ui::kStretch, {0, 0}, {0, 0}}, 70, {0.1f, 0.1f, 0.1f, 1});
    ui.congratsNextExp =
        ui::Label(p, "CongratsNextExp", "", {ui::kBottom, {0, 170}, {900, 60}}, 32);
    ui::Button(p, "LevelUpOkButton", "OK", {ui::kBottom, {0, 75}, {260, 100}},
               Session(&UIManagerObject::LevelUpOk));
    ui.levelUpCongrats = Hidden(panel);
    // A child of the canvas, not of the panel, so it can be shown without the level-up window.
    ui.awesomeText = Hidden(
        &ui::Label(c, "AwesomeText", "AWESOME!", {ui::kCenter, {0, 260}, {900, 130}}, 100, kGold)
             ->gameObject());
}

// The creatures quests place, at points of the quest content.
void QuestCreatures(eng::Scene& scene, UIManagerObject& ui, const QuestContent& content) {
    GameObject* root = scene.CreateObject("QuestSpawnPoints");
    for (const auto& [kind, points] : content.spawnPoints) {
        const QuestAnimalInfo& info = InfoOf(kind);
        // The kind's numeric value is the index, so each kind used in the quest content must fall
        // within byKind. The reference writes straight into the controller.
        FreeModeQuestAnimals::Placement& p =
            ui.freeModeQuestAnimals.byKind[static_cast<size_t>(kind)];
        // Creatures are not placed here: only the template and the points are recorded. A kind
        // without a template leaves its creature untouched, but its points are still made.
        if (const eng::Template* t = FindPreyTemplate(info.placedKind)) p.creature = *t;
        int i = 0;
        for (const eng::Vec3& at : points) {
            // The counter is raised before use and restarts for each kind, so the names end in
            // Pos1, Pos2 and so on.
            GameObject* point = scene.CreateObject(
                std::string(info.name) + "Pos" + std::to_string(++i), &root->transform());
            point->transform().SetPosition(at);
            p.at.push_back(&point->transform());
        }
    }
}

}  // namespace

// Must run before BuildProgressionPanels, which looks for the tutorial overlay made here.
void BuildProgressionHud(const GamePlayControllers& c, Transform& controls) {
    ExperienceBar(c.session, controls);
    QuestButton(c.session, controls);
    QuestPopUp(c.session, controls);
    Tutorial(c.session, controls);  // last: drawn over the other controls
}

void BuildProgressionPanels(eng::Scene& scene, const GamePlayControllers& c) {
    const QuestContent& content = QuestContent::Current();
    UIManagerObject& ui = c.session;
    // The controller receives the quest list and tutorial quest from the same content that sets
    // the number of rows below.
    ui.allQuests = content.quests;
    ui.tutorialQuest = content.tutorialQuest;
    QuestCreatures(scene, ui, content);
    GameObject* canvas = scene.CreateObject("ProgressionCanvas");
    ui::Canvas(*canvas, 19);
    canvas->SetLayer(gamelayers::kUi);
    // The quest panel comes first, so the level-up window and its banner are drawn over it.
    QuestPanel(ui, canvas->transform(), content);
    LevelUpPanel(ui, canvas->transform());
}
