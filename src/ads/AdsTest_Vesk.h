#pragma once
// The advert test screen's buttons: switch between its main and selection panels, or load
// the play scene.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdsTest_Vesk : public eng::Component {
  public:
    eng::Ref<eng::GameObject> MainMenuPannel;
    eng::Ref<eng::GameObject> selectionPannel;

    void BtnMainMenu();
    void BtnSelection();
    void BtnGamePlay();
};
