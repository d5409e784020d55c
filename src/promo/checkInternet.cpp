#include "promo/checkInternet.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "promo/ConnectivitySwitch.h"

void checkInternet::Awake() {
    eng::DontDestroyOnLoad(gameObject());
}

void checkInternet::Start() {
    eng::Application::Current().time().timeScale = 1;
    if (CheckButtonChoice() != 1) return;  // idle for the whole run
    StartCoroutine(CheckRoutine());
    Invoke(&checkInternet::FirstEvent, 5);
}

void checkInternet::FirstEvent() {
    bool reachable = eng::Reachability::Of(eng::Application::Current()).online();
    CurrentConnection =
        reachable ? InternetConnection::Connected : InternetConnection::NotConnected;
}

void checkInternet::Retry() {
    if (Running) return;
    retryClicked = true;
    waitTime = 0.1f;
    StartCoroutine(CheckRoutine());
}

eng::Routine checkInternet::CheckRoutine() {
    for (;;) {
        Running = true;
        co_await eng::WaitForRealSeconds{waitTime};
        eng::NetworkReachability now = eng::Reachability::Of(eng::Application::Current()).Now();
        // Only a probe waits on the network; the tables (and the offline switch) answer at
        // once, so the panel never depends on how soon a thread is scheduled.
        if (now != eng::NetworkReachability::NotReachable && !pingAddress.empty()) {
            auto answer = std::async(std::launch::async, eng::Reachability::Check, pingAddress,
                                     probePort, probeBudgetMs);
            // A named wait: GCC 12 destroys a lambda temporary inside co_await twice.
            eng::WaitUntil answered{[&answer] {
                return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            }};
            co_await answered;
            now = answer.get();
        }
        if (now == eng::NetworkReachability::NotReachable) {
            ShowOffline();
            co_return;  // no further check until Retry
        }
        ShowOnline();
    }
}

void checkInternet::ShowOnline() {
    Running = true;
    if (eng::GameObject* panel = PanelToShow.Get()) panel->SetActive(false);
    // Only the freeze this check caused is lifted: a pause or a slow motion keeps its scale.
    if (frozeGame_) eng::Application::Current().time().timeScale = 1;
    frozeGame_ = false;
    waitTime = 10;
    if (CurrentConnection == InternetConnection::NotConnected) {
        CurrentConnection = InternetConnection::Connected;
        retryClicked = false;
        spdlog::info("connectivity: back online");
    }
}

void checkInternet::ShowOffline() {
    eng::Application::Current().time().timeScale = 0;
    frozeGame_ = true;
    if (eng::GameObject* panel = PanelToShow.Get()) panel->SetActive(true);
    Running = false;
    if (CurrentConnection == InternetConnection::Connected)
        CurrentConnection = InternetConnection::NotConnected;
    spdlog::info("connectivity: offline; the game waits for Retry");
    retryClicked = false;
}
