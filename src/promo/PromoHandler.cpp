/*
 * Carries a promotion from cache to view through a chain of routines. At start, a cached
 * descriptor is loaded and shown through updateUI; with no cached file the download begins
 * directly. A downloaded descriptor passes through parsing, a version comparison, the icon
 * downloads and one commit before updateUI runs again with it. The routines share _currentDesc:
 * loadConfig and a successful commit set it, and updateUI and ChooseApp read it. The record of
 * which classes have asked the server lives in an application global, so it outlasts a single
 * component.
 */
#include "promo/PromoHandler.h"

#include <spdlog/spdlog.h>

#include <map>
#include <memory>

#include "ads/GameAnalytics.h"
#include "platform/core/Application.h"
#include "platform/time/Random.h"

namespace {

struct UpdatesCheckedGlobals {
    std::map<std::string, bool> byClass;
};

// Counts a routine as running for Busy() for as long as it lives. The count is shared: a
// routine's frame may be destroyed after its component.
struct RunningGuard {
    std::shared_ptr<int> count;
    // Adds to the count only here. Keep one guard per routine frame and do not copy it: a copy
    // would subtract on destruction without having added.
    explicit RunningGuard(const std::shared_ptr<int>& c) : count(c) { ++*count; }
    ~RunningGuard() { --*count; }
};

}  // namespace

eng::HttpLimits PromoHandler::DefaultLimits() {
    eng::HttpLimits l;
    l.connectTimeoutMs = 5000;
    l.totalTimeoutMs = 10000;
    l.maxBodyBytes = PromoCache::kMaxDescriptorBytes;
    return l;
}

void PromoHandler::ResetUpdatesChecked() {
    eng::Application::Current().Global<UpdatesCheckedGlobals>().byClass.clear();
}

bool& PromoHandler::UpdatesChecked() const {
    // operator[] inserts false for a class seen for the first time, so no class has to be
    // registered and the caller gets a reference it can set.
    return eng::Application::Current().Global<UpdatesCheckedGlobals>().byClass[info_.className];
}

void PromoHandler::Log(const std::string& text) const {
    if (logOn) spdlog::info("{}{}", info_.logPrefix, text);
}

void PromoHandler::ErrorEvent(const std::string& message) const {
    // Written whatever logOn says; errorEvents decides only about the analytics event.
    spdlog::warn("{}{}", info_.logPrefix, message);
    if (info_.errorEvents) GameAnalytics::NewErrorEvent(GAErrorSeverity::Error, message);
}

void PromoHandler::Start() {
    StartCoroutine(StartUp());
}

eng::Routine PromoHandler::StartUp() {
    // Taken before the delay, so Busy() is already true while the routine waits to read the cache.
    RunningGuard running(running_);
    if (info_.startDelay > 0) co_await eng::WaitForSeconds{info_.startDelay};
    if (cache_.ConfigFileExists()) {
        loadConfig();
        co_await updateUI(false);
    } else {
        checkForUpdates();
    }
    Log("data path: " + cache_.GetSettingsFilePath().string());
}

void PromoHandler::checkForUpdates() {
    // Set before the download begins, so a refresh running meanwhile does not start a second one.
    // A failed download leaves it set too. This method does not test the flag itself: a direct
    // call downloads again.
    UpdatesChecked() = true;
    StartCoroutine(DownloadJsonDescriptor());
}

void PromoHandler::loadConfig() {
    auto text = cache_.ReadDescriptor();
    _currentDesc = text ? parseResponse(*text) : std::nullopt;
}

eng::Routine PromoHandler::Get(std::string url, eng::HttpResponse* out) {
    // The callback and the wait both hold this storage, so a reply that comes after the routine's
    // frame is gone still writes to live memory. The out pointer has no such protection: it must
    // stay valid until the wait ends, which holds for callers that pass a local and await this
    // routine.
    auto result = std::make_shared<std::optional<eng::HttpResponse>>();
    eng::HttpRequest request;
    request.url = std::move(url);
    request.limits = limits;
    eng::HttpClient::Of(eng::Application::Current())
        .Send(std::move(request), [result](const eng::HttpResponse& r) { *result = r; });
    // A named wait: GCC 12 destroys a lambda temporary inside co_await twice.
    eng::WaitUntil arrived{[result] { return result->has_value(); }};
    co_await arrived;
    *out = std::move(**result);
}

eng::Routine PromoHandler::DownloadJsonDescriptor() {
    RunningGuard running(running_);
    if (configFileUrl.empty()) co_return;  // promotion switched off in the build settings
    eng::HttpResponse response;
    co_await Get(configFileUrl, &response);
    if (!response.ok()) {
        std::string error =
            response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        // The popup's handler logs its download errors whatever logOn says.
        if (info_.errorEvents) spdlog::warn("{}WWW error: {}", info_.logPrefix, error);
        co_return;
    }
    Log("Descriptor downloaded");
    co_await updateMoreAppsPage(std::move(response.body));
}

eng::Routine PromoHandler::updateMoreAppsPage(std::string text) {
    RunningGuard running(running_);
    auto downloaded = parseResponse(text);
    if (!downloaded) {
        ErrorEvent("desc == null");
        co_return;
    }
    // False when there is no cached file or it did not parse; any version is then accepted.
    // Otherwise the version must rise: with 7 cached, a downloaded 6 or 7 stops below and 8 goes
    // on.
    bool update = cache_.ConfigFileExists() && _currentDesc;
    if (update && downloaded->Version <= _currentDesc->Version) {
        Log("Downloaded version is not new.");
        co_return;
    }
    if (!update) Log("First time file load");
    // Every icon of the new version arrives before anything is written, so the cache goes
    // from one whole version to the next.
    std::vector<std::optional<std::string>> icons(downloaded->Items.size());
    // Icons are fetched one after another. A failed one leaves its slot empty and does not stop
    // the rest. The vector has its final size already, so the slot addresses stay valid across the
    // waits.
    for (size_t i = 0; i < icons.size(); ++i)
        co_await downloadImage(static_cast<int>(i), downloaded->Items[i].IconUrl, &icons[i]);
    std::string error;
    if (!cache_.Commit(downloaded->Version, text, icons, &error)) {
        spdlog::warn("{}cannot store the descriptor: {}", info_.logPrefix, error);
        ErrorEvent(update ? "1st try catch in cross promo" : "2nd try catch in cross promo");
        co_return;
    }
    // Replaced only after the commit succeeded, so a failed write leaves the older descriptor in
    // memory as well as on disk.
    _currentDesc = std::move(downloaded);
    co_await updateUI(true);
}

eng::Routine PromoHandler::downloadImage(int index, const std::string& url,
                                         std::optional<std::string>* bytes) {
    if (url.empty()) co_return;
    eng::HttpResponse response;
    eng::HttpLimits saved = limits;
    limits.maxBodyBytes = PromoCache::kIconLimits.maxFileBytes;
    co_await Get(url, &response);
    limits = saved;
    if (!response.ok()) {
        Log("icon " + std::to_string(index) + " not downloaded: " +
            (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
        co_return;
    }
    std::string error;
    // Checked before the bytes are handed over, so the caller receives either an accepted image or
    // an empty optional.
    if (!PromoCache::IsIcon(response.body, &error)) {
        spdlog::warn("{}icon {} is not a usable image: {}", info_.logPrefix, index, error);
        co_return;
    }
    *bytes = std::move(response.body);
}

eng::Routine PromoHandler::updateUI(bool forceReplace) {
    // Guards add up along the chain: after a download, DownloadJsonDescriptor, updateMoreAppsPage
    // and this routine hold three at once, and Busy() turns false only when the outermost ends.
    RunningGuard running(running_);
    if (!_currentDesc) co_return;
    for (int i = 0; !forceReplace && i < _currentDesc->AppsCount; ++i) {
        std::error_code ec;
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing and is fetched again.
        if (std::filesystem::exists(cache_.GetImagePath(i), ec)) continue;
        std::optional<std::string> bytes;
        co_await downloadImage(i, _currentDesc->Items[static_cast<size_t>(i)].IconUrl, &bytes);
        std::string error;
        if (bytes && !cache_.StoreIcon(i, *bytes, &error))
            spdlog::warn("{}cannot store icon {}: {}", info_.logPrefix, i, error);
    }
    // An empty list chooses and shows nothing, but still asks the server once: stopping here
    // would keep an emptied cache for good, even after the server lists games again.
    bool nothingToChoose = ChoosesOne() && _currentDesc->Items.empty();
    if (!nothingToChoose) {
        if (ChoosesOne()) ChooseApp();
        UpdateView();
    }
    // After a download forceReplace is true, so the refresh it causes cannot start another
    // download and go round in a circle.
    if (!forceReplace && !UpdatesChecked()) checkForUpdates();
}

// Needs a descriptor with at least one item, which updateUI checks first. The index is kept beside
// the id because icons are cached by item position, and the popup loads its picture with it.
void PromoHandler::ChooseApp() {
    int count = static_cast<int>(_currentDesc->Items.size());
    randomNumberofApps = eng::Application::Current().random().Range(0, count);
    id = _currentDesc->Items[static_cast<size_t>(randomNumberofApps)].Id;
}
