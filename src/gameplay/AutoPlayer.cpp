#include "gameplay/AutoPlayer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "gameplay/GameModes.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/AnimalController.h"
#include "platform/physics/Collider.h"
#include "platform/ui/WidgetQuery.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kClickInterval = 0.5f;  // game seconds between tries at a panel's button
constexpr float kBiteRange = 2.6f;      // metres from the crocodile to a victim
constexpr float kBiteInterval = 0.35f;
constexpr float kStrikeRange = 7.0f;  // the target button offers victims within about this
constexpr float kStrikeInterval = 1.5f;
constexpr float kCornerReached = 1.5f;  // metres: move on to the next path corner
constexpr float kStuckInterval = 1.0f;
constexpr float kStuckDistance = 0.4f;  // metres moved per interval below which it is stuck
constexpr float kSidestepSeconds = 0.8f;
constexpr float kReportInterval = 5;
constexpr double kPanelPatienceSeconds = 30;  // real seconds for the panel's buttons
constexpr double kReadSeconds = 1.0;          // real seconds a tutorial step is read

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

// A victim still worth chasing: present, not dead, not held in the jaws.
bool AutoPlayer::Alive(const GameObject* go) {
    if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) return false;
    if (go->CompareTag("Untagged")) return false;
    if (auto* ai = go->GetComponent<eng::AIAgent>(); ai && ai->dead()) return false;
    const eng::Transform* top = go->transform().root();
    return !(top && top != &go->transform() && top->gameObject().CompareTag("Player"));
}

namespace {

GameObject* Nearest(const std::vector<GameObject*>& candidates, Vec3 from) {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* go : candidates) {
        if (!AutoPlayer::Alive(go)) continue;
        float d = (Flat(go->transform().position()) - Flat(from)).SqrLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = go;
        }
    }
    return best;
}

std::vector<GameObject*> Tagged(std::initializer_list<const char*> tags) {
    std::vector<GameObject*> out;
    for (const char* tag : tags)
        for (GameObject* go : GameObject::FindGameObjectsWithTag(tag)) out.push_back(go);
    return out;
}

// Flat metres from `from` to the nearest solid part of `target`, or to its position when it
// has no solid collider.
float Reach(Vec3 from, const GameObject& target) {
    float best = (Flat(target.transform().position()) - Flat(from)).Length();
    for (const eng::Collider* c : target.GetComponentsInChildren<eng::Collider>()) {
        if (c->isTrigger() || !c->enabled()) continue;
        eng::Bounds b = c->bounds();
        Vec3 lo = b.min(), hi = b.max();
        Vec3 nearest{std::clamp(from.x, lo.x, hi.x), 0, std::clamp(from.z, lo.z, hi.z)};
        best = std::min(best, (nearest - Flat(from)).Length());
    }
    return best;
}

bool Shown(const eng::Ref<GameObject>& ref) {
    const GameObject* go = ref.Get();
    return go && go->activeInHierarchy();
}

// The play controls are on the screen without the movement stick.
bool StickHeldBack() {
    UIManagerObject* ui = UIManagerObject::instance();
    return ui && Shown(ui->rcc_canvas) && !Shown(ui->touchpad);
}

GameObject* Crocodile() {
    LevelManger* lm = LevelManger::instance();
    if (!lm || lm->Players.empty()) return nullptr;
    return lm->Players[0].Get();
}

}  // namespace

void AutoPlayer::Start() {
    startTime_ = App().time().time;
    freeMode_ = gamemode::IsFree();
    destruction_ = gamemode::IsDestruction();
}

GameObject* AutoPlayer::FindShown(std::string_view name) {
    if (!screen_) screen_.emplace(App());
    return screen_->Find(name);
}

bool AutoPlayer::Click(std::string_view name) {
    if (!screen_) screen_.emplace(App());
    return screen_->Click(name, nullptr);
}

float AutoPlayer::Elapsed() const {
    return static_cast<float>(App().time().time - startTime_);
}

void AutoPlayer::Log(const std::string& what) {
    std::printf("autoplay: %s\n", what.c_str());
    std::fflush(stdout);
}

void AutoPlayer::Finish(int code, const std::string& what) {
    done_ = true;
    Hold(0, 0);
    Log(what);
    App().Quit(code);
}

// The reward counts up and the panel's buttons come after it: Next where there is a next
// level, else Home. The star rating that a first won level brings is declined. Without a script to
// go on with, the run ends there.
void AutoPlayer::PressThroughComplete() {
    double now = App().time().unscaledTime;
    if (now < nextClick_) return;
    nextClick_ = static_cast<float>(now) + kClickInterval;
    const char* pressed = nullptr;
    if (Click("NoThanksButton")) return;
    if (Click("RateUsNoButton")) {
        Log("declined the rating on the level-complete panel");
        return;
    }
    if (Click("NextButton"))
        pressed = "Next";
    else if (Visible("AllButton") && Click("CompleteHomeButton"))
        pressed = "Home";
    if (pressed) {
        done_ = true;
        Log(fmt::format("pressed {} on the level-complete panel", pressed));
        if (leaveAfterLevel) App().Quit(kComplete);
        return;
    }
    if (now - completeSince_ > kPanelPatienceSeconds)
        Finish(kFailed, "the level-complete panel offered no button to go on");
}

bool AutoPlayer::CheckEnd() {
    float s = Elapsed();
    if (completeSince_ >= 0) {
        PressThroughComplete();
        return true;
    }
    if (Visible("LevelCompleteMenu")) {
        Hold(0, 0);
        Log(fmt::format("level complete after {:.1f} s", s));
        completeSince_ = App().time().unscaledTime;
        return true;
    }
    bool timeUp = Visible("TimeupsDialog");
    if (Visible("LevelFailMenu") || timeUp) {
        std::string reason = "time up";
        if (!timeUp)
            if (GameObject* text = FindShown("LevelfailSetment")) reason = eng::WidgetText(*text);
        Finish(kFailed, fmt::format("level failed after {:.1f} s ({})", s, reason));
        return true;
    }
    LevelManger* lm = LevelManger::instance();
    LevelIntro* intro = lm ? lm->CurrentLevelIntro.Get() : nullptr;
    float limit = intro ? intro->LevelTime : 300;
    if (s > limit + graceSeconds) {
        Finish(kTimedOut, fmt::format("timed out after {:.1f} s", s));
        return true;
    }
    return false;
}

// A tutorial step is read for a moment, then its button pressed, as a new player does; the
// run's log names each step, so that a test can tell which tutorials a run met.
void AutoPlayer::FollowTutorial() {
    double now = App().time().unscaledTime;
    GameObject* ok = FindShown("TutorialOkButton");
    if (!ok) ok = FindShown("ExpOkayButton");
    if (!ok) {
        tutorialSince_ = -1;
        return;
    }
    if (tutorialSince_ < 0) tutorialSince_ = now;
    if (now - tutorialSince_ < kReadSeconds) return;
    eng::Transform* text = ok->transform().parent();
    std::string said = text ? eng::WidgetText(text->gameObject()) : std::string();
    bool expOkay = ok->name() == "ExpOkayButton";
    if (!Click(ok->name())) return;
    tutorialSince_ = -1;
    Log(expOkay ? "read the experience explanation" : "tutorial: " + said);
}

// The statement and the gift's congratulations wait for a tap; a pause is resumed.
void AutoPlayer::ClickPanels() {
    FollowTutorial();
    float now = static_cast<float>(App().time().unscaledTime);
    if (now < nextClick_) return;
    nextClick_ = now + kClickInterval;
    for (const char* b : {"SkipObjectiveButton", "SkipDestructionObjectiveButton", "ResumeButton",
                          "ContinueNoButton", "GiftCloseButton"})
        if (Click(b)) return;
    if (freeMode_) FreeModePanels();
}

GameObject* AutoPlayer::CurrentTarget(Vec3 from) const {
    if (destruction_) return Nearest(Tagged({"Exploder", "ExploderBoat"}), from);
    if (freeMode_) return FreeModeTarget(from);
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    LevelManger* lm = LevelManger::instance();
    LevelIntro* intro = lm ? lm->CurrentLevelIntro.Get() : nullptr;
    if (!tracker || !intro) return nullptr;
    const auto& all = intro->LevelProperties.All;
    if (tracker->Progress < 0 || static_cast<size_t>(tracker->Progress) >= all.size())
        return nullptr;
    const Objective& o = all[static_cast<size_t>(tracker->Progress)];
    std::vector<GameObject*> objects;
    for (const AssociatedObject& a : o.AsociatedObjects)
        if (GameObject* go = a.AObject.Get()) objects.push_back(go);
    if (o.type == ObjectiveTypes::Kill) return Nearest(objects, from);
    for (GameObject* go : objects)
        if (go->activeInHierarchy()) return go;        // the checkpoint
    return Nearest(Tagged({"HealthIncrease"}), from);  // eaten to progress
}

Vec3 AutoPlayer::NextCorner(Vec3 from, Vec3 goal) const {
    eng::NavMeshPath path;
    if (!eng::NavigationSystem::Current().CalculatePath(from, goal, path) ||
        path.status == eng::NavMeshPathStatus::Invalid)
        return goal;
    for (const Vec3& c : path.corners)
        if ((Flat(c) - Flat(from)).Length() > kCornerReached) return c;
    return goal;
}

void AutoPlayer::Hold(float h, float v) {
    auto& in = eng::Input::Get();
    in.HoldAxis("Horizontal", h);
    in.HoldAxis("Vertical", v);
}

// A way around what blocks it: a short sidestep, alternating sides.
bool AutoPlayer::Unstick(Vec3 at) {
    float now = Elapsed();
    if (now < sidestepUntil_) return true;
    if (now >= stuckCheck_) {
        bool stuck = (Flat(at) - Flat(lastPosition_)).Length() < kStuckDistance;
        lastPosition_ = at;
        stuckCheck_ = now + kStuckInterval;
        if (stuck) {
            sidestepUntil_ = now + kSidestepSeconds;
            sidestepSign_ = -sidestepSign_;
            return true;
        }
    }
    return false;
}

// Camera-relative steering, as the stick would do it.
void AutoPlayer::SteerTo(GameObject& croc, Vec3 goal) {
    Vec3 at = croc.transform().position();
    Vec3 toward = Flat(NextCorner(at, goal) - at).Normalized();
    if (Unstick(at)) toward = Vec3{toward.z, 0, -toward.x} * sidestepSign_;
    GameObject* cam = GameObject::FindWithTag("MainCamera");
    Vec3 forward = cam ? Flat(cam->transform().forward()).Normalized() : Vec3{0, 0, 1};
    Vec3 right = cam ? Flat(cam->transform().right()).Normalized() : Vec3{1, 0, 0};
    if (forward.SqrLength() < 0.01f) forward = Flat(croc.transform().forward()).Normalized();
    Hold(Dot(toward, right), Dot(toward, forward));
}

void AutoPlayer::Attack(GameObject& croc, GameObject& target) {
    float now = Elapsed();
    float d = (Flat(target.transform().position()) - Flat(croc.transform().position())).Length();
    if (d < kStrikeRange && now >= nextStrike_) {
        // The strike kills at once but starts only between attacks: no bite while it is due.
        auto* animal = croc.GetComponent<eng::AnimalController>();
        if (animal && animal->attacking()) return;
        if (Click("TargetButton")) {
            nextStrike_ = now + kStrikeInterval;
            return;
        }
    }
    // A prop is bitten at its walls; prey at its centre, so that the bite lands on the body.
    if (destruction_) d = Reach(croc.transform().position(), target);
    if (d < kBiteRange && now >= nextBite_) {
        Click("AttackButton");
        nextBite_ = now + kBiteInterval;
    }
}

// Where the bot is and what it is after, every few seconds, for reading a run that failed.
void AutoPlayer::Report(GameObject& croc, GameObject& target) {
    if (Elapsed() < nextReport_) return;
    nextReport_ = Elapsed() + kReportInterval;
    Vec3 a = croc.transform().position(), b = target.transform().position();
    auto* animal = croc.GetComponent<eng::AnimalController>();
    spdlog::info(
        "autoplay: at ({:.1f}, {:.1f}, {:.1f}) after {} at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m, "
        "life {:.0f}",
        a.x, a.y, a.z, target.name(), b.x, b.y, b.z, (Flat(b) - Flat(a)).Length(),
        animal ? animal->life : 0.0f);
}

void AutoPlayer::ReportIdle() {
    if (Elapsed() < nextReport_) return;
    nextReport_ = Elapsed() + kReportInterval;
    ObjectiveHandler* t = ObjectiveHandler::instance();
    spdlog::info("autoplay: nothing to go for (objective {}, {} enemies left)",
                 t ? t->Progress : -1, t ? t->Enemies : -1);
}

void AutoPlayer::Update() {
    // The screen is laid out again next frame: the game changes it between frames.
    struct Forget {
        std::optional<eng::ScreenSnapshot>& screen;
        ~Forget() { screen.reset(); }
    } forget{screen_};
    if (done_ || CheckEnd()) return;
    ClickPanels();
    GameObject* croc = Crocodile();
    if (!croc || !croc->activeInHierarchy()) return;
    // The play controls are up but the stick is not (a tutorial step holds it back): a new
    // player on a touch screen cannot move yet.
    if (StickHeldBack()) {
        Hold(0, 0);
        return;
    }
    if (!runOn_ && Click("RunButton")) runOn_ = true;
    GameObject* target = CurrentTarget(croc->transform().position());
    if (!target) {
        Hold(0, 0);
        ReportIdle();
        return;
    }
    if (freeMode_) {
        float d =
            (Flat(target->transform().position()) - Flat(croc->transform().position())).Length();
        GiveUpOnRunaways(target, d);
        UseAbilities(d);
    }
    SteerTo(*croc, target->transform().position());
    Attack(*croc, *target);
    Report(*croc, *target);
}
