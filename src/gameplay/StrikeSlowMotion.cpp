#include "gameplay/StrikeSlowMotion.h"

#include "platform/core/Application.h"

bool StrikeSlowMotion::ToggleRequested() {
    bool requested = eng::SlowMotion::ToggleRequested() || startSlowMo;
    // A slow-down takes the request at once; a restore keeps it until it is back at 1, so a
    // request during the restore cannot turn it round.
    if (requested && App().time().timeScale == 1.0f) startSlowMo = false;
    return requested;
}

void StrikeSlowMotion::OnChangeFinished(Phase finished) {
    if (finished == Phase::Restoring) startSlowMo = false;
}
