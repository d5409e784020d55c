#pragma once
// The free-mode tutorial of a new player's first session: the first creature eaten explains
// the experience bar, then points at the quest button, then at the claim button of slot 0,
// which holds the tutorial quest until the claim finishes the tutorial (stored in the
// profile). Its object is a full-screen overlay on the play controls canvas; the widgets it
// points at are lifted into it so that they show above the overlay.
#include <string>

#include "platform/core/Component.h"

class FreeModeTutorial : public eng::Component {
  public:
    /// The tutorial of the current scene once its object has been active, or null.
    static FreeModeTutorial* instance();

    eng::Ref<eng::GameObject> handPointer, questHandPointer, claimHandPointer;
    eng::Ref<eng::GameObject> questCloseBtn;
    eng::Ref<eng::GameObject> expPopUp, questpopUp;
    std::string human, hen, rabbit, duck;  ///< sprites of the tutorial creature

    /// A creature was eaten while the tutorial runs: the experience bar is shown above it.
    void StartTutorial();
    /// The experience explanation was read: on to the quest button.
    void BtnExpOkay();
    /// The quest panel opened: slot 0 shows the tutorial creature, ready to claim.
    void QuestPanelShown();
    /// Slot 0 was claimed: the tutorial is done for good.
    void CompleteTutorial();
    /// The player does not want the tutorial: the lifted widgets go back, the hands and
    /// pop-ups go, slot 0 gets its first real quest and the tutorial is stored as done.
    void SkipTutorial();

    void Awake() override;

  private:
    void DrawTutorialCreature();
    void PutWidgetsBack();
};
