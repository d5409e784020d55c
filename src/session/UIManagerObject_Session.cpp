// Session opening, the objective statement and the real-time wait.
#include <fmt/format.h>

#include "ads/AdsManagerSlot.h"
#include "ads/GameAnalytics.h"
#include "ads/firebasecall.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {

// Opens a session by game mode, shows the objective and runs the per-frame work. OnEnable picks an
// opening that leads to ShowStatment, at once or after a delay; that fills the texts and hands a
// panel to OpenPanel, which stops time and hides the controls. AutoClose or SkipObjectivePanel
// ends the stop through DisableObjectivePanel. Because the time scale is 0 meanwhile, the typing
// and the automatic closing both rely on WaitForRealSeconds.
constexpr float kCharacterSeconds = 0.04f;
constexpr float kStatementSeconds = 7.0f;

void SetTimeScale(float s) {
    eng::Application::Current().time().timeScale = s;
}

// Null when there is no LevelManger or no current intro; each caller then falls back to a default
// such as no delay, zero points or an empty statement.
LevelIntro* CurrentIntro() {
    LevelManger* lm = LevelManger::instance();
    return lm ? lm->CurrentLevelIntro.Get() : nullptr;
}

std::string LevelProgression() {
    return "Mode " + PrefsManager::GetGameMode() + " Level " +
           std::to_string(PrefsManager::GetCurrentLevel());
}

// Bytes of the UTF-8 character that starts at `s[i]`, so typing never splits one.
size_t CharacterLength(const std::string& s, size_t i) {
    // Starts at 1, so the caller moves forward on any byte. For the two bytes C3 A9, the second
    // masked with C0 gives 80, so the length becomes 2.
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

UIManagerObject* UIManagerObject::instance() {
    return eng::InstanceSlot<UIManagerObject>::Get();
}

void UIManagerObject::Awake() {
    eng::InstanceSlot<UIManagerObject>::Set(this);
}

void UIManagerObject::OnEnable() {
    if (gamemode::IsFree())
        OpenFreeSession();
    else if (gamemode::IsDestruction())
        OpenDestructionSession();
    else
        OpenMissionSession();
    if (gamemode::IsDestruction() && _smokeEffect) {
        // One copy is made up front and kept inactive, because ShowSmokeAt only acts on smoke that
        // is not showing.
        eng::GameObject* smoke = eng::Instantiate(_smokeEffect);
        smoke->SetActive(false);
        smokeEffect = smoke;
    }
    for (size_t i = 0; i < AllAbilityCount.size(); ++i)
        UpdateAbilityCount(PrefsManager::GetAbilityStatus(static_cast<int>(i)),
                           static_cast<int>(i));
}

void UIManagerObject::OpenFreeSession() {
    ShowStatment();
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, "Mode Free");
    firebasecall::Event("FreeModeNew_start_level_");
}

void UIManagerObject::OpenDestructionSession() {
    // Undoes a time scale of 0 left behind by an earlier panel before the delayed statement is
    // scheduled.
    SetTimeScale(1);
    int level = PrefsManager::GetCurrentLevel();
    eng::GameObject* cut = destructionCutScene.Get();
    if (level == 1 && cut) {
        cut->SetActive(true);
        auto* anim = cut->GetComponent<eng::Animation>();
        // A 4 s clip puts the statement at 5 s; without an animation or clip it comes after 1 s.
        float length = anim && anim->clip ? anim->clip->length() : 0.0f;
        Invoke(&UIManagerObject::ShowStatment, length + 1);
    } else {
        ShowStatment();
    }
    // Needed here as well as in OpenPanel, because during the cut scene the statement has not
    // opened yet and the controls would be visible.
    HideGamePlay();
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, LevelProgression());
    firebasecall::Event("DestructionMode_Start_level_" + std::to_string(level));
}

void UIManagerObject::OpenMissionSession() {
    SetTimeScale(1);
    LevelIntro* intro = CurrentIntro();
    // The level decides how long play is seen before the statement; with no intro the delay is
    // zero.
    Invoke(&UIManagerObject::ShowStatment, intro ? intro->DelayTime : 0.0f);
    HideGamePlay();
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, LevelProgression());
    firebasecall::Event("CareerMode_Start_level_" +
                        std::to_string(PrefsManager::GetCurrentLevel()));
}

void UIManagerObject::Start() {
    PrefsManager::SetFirstTimeGame(1);
    PrefsManager::SetTryAnimal(0);  // a crocodile tried by video is for one session only
    currLevel = PrefsManager::GetCurrentLevel();
    // The gift cycle begins with its hidden phase, so the button is not offered at the start.
    StartGiftVideo(giftHideTime);
    if (eng::Text* t = timerText.Get()) t->SetText(fmt::format("{}", timer));
    eng::AudioListener::SetVolume(PrefsManager::GetSound());
    ArrangeButtons();
    if (AdvertCalls* ads = AdsManagerSlot::Get()) {
        ads->ShowBanner();
        ads->HideMRecAdBanner();
    }
    if (gamemode::IsFree()) SetUpQuests();
}

// Free and destruction modes show the attack button and leave the layout alone. In the other modes
// the level intro decides: with AutoAttach the button shows and nothing moves, without it the
// button is hidden and the others take their custom positions.
void UIManagerObject::ArrangeButtons() {
    eng::GameObject* attack = attackbutton.Get();
    if (gamemode::IsFree()) {
        if (attack) attack->SetActive(true);
        if (eng::GameObject* hint = attackTutorial.Get()) hint->SetActive(false);
        return;
    }
    if (gamemode::IsDestruction()) {
        if (attack) attack->SetActive(true);
        return;
    }
    LevelIntro* intro = CurrentIntro();
    bool autoAttach = intro && intro->AutoAttach;
    if (attack) attack->SetActive(autoAttach);
    if (autoAttach) return;
    // The lists are paired by index and the shorter one sets the limit; a pair with either side
    // missing is skipped.
    for (size_t i = 0; i < customPosition.size() && i < originalButton.size(); ++i) {
        eng::RectTransform* from = customPosition[i].Get();
        eng::RectTransform* to = originalButton[i].Get();
        if (from && to) to->SetAnchoredPosition(from->anchoredPosition());
    }
}

void UIManagerObject::ShowStatment() {
    eng::GameObject* panel = ObjectivePanel.Get();
    if (gamemode::IsFree()) {
        // Typing runs alongside the panel, while objectiveText2 gets the whole statement at once.
        StartCoroutine(TextSteps(kFreeModeStatement));
        if (eng::Text* t = objectiveText2.Get()) t->SetText(kFreeModeStatement);
    } else if (gamemode::IsDestruction()) {
        LevelIntro* intro = CurrentIntro();
        std::string text = fmt::format(
            "Get <color=#4CFF00>{}</color> Destruction Points by Breaking as much Props as you "
            "can to Complete the Level.",
            intro ? intro->destructionLevelPoints : 0);
        if (eng::Text* t = objectiveText2.Get()) t->SetText(text);
        if (eng::Text* t = destructionObjectiveText.Get()) t->SetText(text);
        // Destruction mode has its own panel and sets its text directly, without typing.
        panel = destructionObjectivePanel.Get();
    } else {
        LevelIntro* intro = CurrentIntro();
        std::string text = intro ? intro->Statment : std::string();
        StartCoroutine(TextSteps(text));
        if (eng::Text* t = objectiveText2.Get()) t->SetText(text);
    }
    OpenPanel(panel);
}

void UIManagerObject::OpenPanel(eng::GameObject* panel) {
    // Even with no panel to show, time stops and AutoClose is started, so the game resumes after
    // the same seven seconds.
    if (panel) panel->SetActive(true);
    SetTimeScale(0);
    HideGamePlay();
    StartCoroutine(AutoClose());
}

eng::Routine UIManagerObject::AutoClose() {
    co_await WaitForRealSeconds(kStatementSeconds);
    // After a skip this must do nothing. If the player skips at 2 s and pauses at 5 s, closing at
    // 7 s would restart time and show the controls under the pause menu.
    if (!_objectiveSkipped) DisableObjectivePanel();
}

eng::Routine UIManagerObject::TextSteps(std::string ObjectiveStatments) {
    if (eng::Text* t = objectiveText.Get()) t->SetText("");
    // One character every kCharacterSeconds of real time, counted from the start: at a low
    // frame rate a frame shows several, so the statement is complete in the same time (and
    // within the panel's few seconds) at any frame rate. One tick per frame that typed.
    const double start = App().time().realtimeSinceStartup;
    // shown counts bytes and count counts characters; they drift apart as soon as the text holds a
    // character of more than one byte.
    size_t shown = 0, count = 0;
    while (shown < ObjectiveStatments.size()) {
        const double elapsed = App().time().realtimeSinceStartup - start;
        // At 0.1 s the quotient is 2.5, so three characters are due, and at 0 s the first one
        // already is. The tiny addition keeps an exact multiple of the interval from rounding down
        // to one character fewer.
        const auto due = static_cast<size_t>(elapsed / kCharacterSeconds + 1e-6) + 1;
        if (count < due) {
            // Catches up on all characters due in one go; the second test ends it when the text
            // runs out first.
            while (count < due && shown < ObjectiveStatments.size()) {
                shown += CharacterLength(ObjectiveStatments, shown);
                ++count;
            }
            if (eng::Text* t = objectiveText.Get()) t->SetText(ObjectiveStatments.substr(0, shown));
        }
        co_await WaitForRealSeconds(kCharacterSeconds);
        if (auto* source = GetComponent<eng::AudioSource>(); source && ticksound)
            source->PlayOneShot(ticksound);
    }
}

void UIManagerObject::SkipObjectivePanel() {
    // Set before closing, so the AutoClose still waiting finds it and leaves the game alone.
    _objectiveSkipped = true;
    DisableObjectivePanel();
}

void UIManagerObject::DisableObjectivePanel() {
    SetTimeScale(1);
    // Both panels are closed because this serves every mode and does not check which one was
    // opened.
    if (eng::GameObject* p = ObjectivePanel.Get()) p->SetActive(false);
    if (eng::GameObject* p = destructionObjectivePanel.Get()) p->SetActive(false);
    ShowGamePlay();
}

// Stops the game as OpenPanel does but starts no AutoClose, so this call does not schedule its own
// closing.
void UIManagerObject::ShowDialog(const std::string& objectiveStatment) {
    if (eng::Text* t = objectiveText.Get()) t->SetText(objectiveStatment);
    SetTimeScale(0);
    if (eng::GameObject* p = ObjectivePanel.Get()) p->SetActive(true);
    HideGamePlay();
}

eng::Routine UIManagerObject::WaitForRealSeconds(float time) {
    // Held by reference so that each pass of the loop reads the current clock; a copy would never
    // reach the end time. A wait of zero or less returns without giving up a frame.
    const eng::Time& clock = eng::Application::Current().time();
    double until = clock.realtimeSinceStartup + time;
    while (clock.realtimeSinceStartup < until) co_await eng::NextFrame{};
}

void UIManagerObject::Update() {
    GiftCountdown();
    if (gamemode::IsFree()) UpdateExperienceBar();
    EscapeKey();
}

// On a desktop, Escape is the pause button (and closes the pause menu again). It does nothing
// while another panel holds the game, when the play controls are hidden.
void UIManagerObject::EscapeKey() {
    if (!eng::Input::Get().GetKeyDown(eng::Key::Escape)) return;
    eng::GameObject* menu = pauseMenu.Get();
    eng::GameObject* controls = rcc_canvas.Get();
    // The open menu is tested first because it hides the controls, so the second test alone could
    // never close it.
    if (menu && menu->activeSelf())
        HidePauseMenu();
    else if (controls && controls->activeSelf())
        ShowPauseMenu();
}
