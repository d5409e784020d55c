/*
 * Puts the connectivity check on a canvas in the persistent scene and builds the offline panel
 * under it: a dimming sheet, a box, the message and a Retry button that calls back into the check.
 * The check sits on the canvas and not on the panel, so hiding the panel does not switch the check
 * off.
 */
#include "scenes/ConnectivityPanel.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "profile/BuildSettings.h"
#include "promo/checkInternet.h"
#include "scenes/UiBuild.h"

checkInternet& BuildConnectivityCheck(eng::Application& app) {
    eng::GameObject* canvas = app.scenes().persistentScene().CreateObject("InternetCheck");
    ui::Canvas(*canvas, 950);  // over adverts too: nothing plays while offline
    auto* check = canvas->AddComponent<checkInternet>();
    check->pingAddress = BuildSettings::Current().pingAddress;
    eng::GameObject* dim = ui::Panel(canvas->transform(), "OfflinePanel",
                                     {ui::kStretch, {0, 0}, {0, 0}}, {0, 0, 0, 0.75f}, "");
    eng::GameObject* box =
        ui::Panel(dim->transform(), "OfflineBox", {ui::kCenter, {0, 0}, {900, 420}},
                  {0.06f, 0.16f, 0.1f, 0.96f});
    ui::Label(box->transform(), "OfflineText", kOfflineMessage, {ui::kCenter, {0, 80}, {820, 80}},
              48);
    ui::Button(box->transform(), "RetryButton", "Retry", {ui::kCenter, {0, -100}, {320, 100}},
               [ref = eng::Ref<checkInternet>(check)] {
                   if (checkInternet* c = ref.Get()) c->Retry();
               });
    dim->SetActive(false);
    // The check gets the dimming sheet, the parent of the box, so toggling this one object shows
    // or hides the whole panel.
    check->PanelToShow = dim;
    return *check;
}
