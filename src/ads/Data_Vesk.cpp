#include "ads/Data_Vesk.h"

#include "platform/core/Application.h"
#include "platform/core/Template.h"
#include "platform/sdk/AnalyticsRecorder.h"

namespace {

struct Pending {
    int adType = 0;
    int id = 0;
};

Pending& State() {
    return eng::Application::Current().Global<Pending>();
}

}  // namespace

int& Data_Vesk::AdType() {
    return State().adType;
}

int& Data_Vesk::ID() {
    return State().id;
}

void Data_Vesk::Start() {
    eng::DontDestroyOnLoad(gameObject());
}

Data_Vesk::Params Data_Vesk::SendCompleteEvent(int currentLevel, int currentCoin,
                                               int currentPlayer) {
    Params p{{"LevelNo", "Level " + std::to_string(currentLevel)},
             {"Score", std::to_string(currentCoin)},
             {"Crocodile Index", std::to_string(currentPlayer)}};
    eng::AnalyticsRecorder::Current().Design("SendCompleteEvent", p);
    return p;
}

Data_Vesk::Params Data_Vesk::SendFailEvent(int currentLevel, int currentCoin,
                                           const std::string& levelFailReason) {
    Params p{{"LevelNo", "Level " + std::to_string(currentLevel)},
             {"Score", std::to_string(currentCoin)},
             {"Reason", levelFailReason}};
    eng::AnalyticsRecorder::Current().Design("SendFailEvent", p);
    return p;
}
