#pragma once
// One promotion handler: downloads its descriptor, keeps it and the icons in its cache,
// refreshes them when the server publishes a higher version, picks the app to promote and
// hands over to its view. The popup and the more-apps list derive from it; the rows of
// kPromoHandlers give each handler class its files, log prefix and start delay.
//
// The descriptor is fetched at most once per handler class per process once a cache exists.
// Network errors, unparsable text, icons that are not images and failed file writes leave the
// cached copy as it was; they are logged (and reported as analytics error events by the
// handlers that send them) and never stop the game.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/net/HttpClient.h"
#include "promo/CrossPromoDescriptor.h"
#include "promo/PromoCache.h"

struct PromoHandlerInfo {
    const char* className;  ///< "SelfCrossPromotionHandler": one download per process each
    PromoFiles files;
    const char* logPrefix;  ///< "SelfCrossPromo: "
    float startDelay;       ///< game seconds before the cache is read
    bool errorEvents;       ///< sends analytics error events
};

namespace promo {
inline constexpr PromoHandlerInfo kSelfCrossPromo{
    "SelfCrossPromotionHandler",
    {"Tarnwel_SelfCrossPromo.json", "SelfCrossPromo_"},
    "SelfCrossPromo: ",
    1.0f,
    true};
// The four inline tiles: no start delay, no error events.
inline constexpr PromoHandlerInfo kGameLink2{"GameLink2Handler",
                                             {"GameLink2_NativeAds.json", "Gamelink2NativeAds_"},
                                             "NativeAds: ",
                                             0.0f,
                                             false};
inline constexpr PromoHandlerInfo kGameLink3{"GameLink3Handler",
                                             {"GameLink3_NativeAds.json", "Gamelink3NativeAds_"},
                                             "NativeAds: ",
                                             0.0f,
                                             false};
inline constexpr PromoHandlerInfo kIconLink{
    "IconLinkHandler", {"icon_Ads.json", "IconAds_"}, "NativeAds: ", 0.0f, false};
inline constexpr PromoHandlerInfo kNativeAds{
    "NativeAdsHandler", {"Tarnwel_NativeAds.json", "NativeAds_"}, "NativeAds: ", 0.0f, false};
inline constexpr PromoHandlerInfo kMoreApps{
    "MoreAppsHandler", {"Tarnwel_MoreApps.json", "MoreAppIcon_"}, "MoreAppsPage: ", 0.0f, false};
}  // namespace promo

class PromoHandler : public eng::Component {
  public:
    bool logOn = true;
    std::string configFileUrl;  ///< "" = promotion off: nothing is fetched
    std::string ownAppId;       ///< this game's store id; never promoted
    eng::HttpLimits limits = DefaultLimits();

    std::optional<CrossPromoDescriptor> _currentDesc;
    int randomNumberofApps = -1;
    std::string id;

    /// Marks this handler class as having downloaded and starts the download routine.
    void checkForUpdates();
    /// Reads the cached descriptor into _currentDesc (absent when it does not parse).
    void loadConfig();
    const PromoCache& cache() const { return cache_; }
    /// True while a download or refresh routine runs (tests wait for it).
    bool Busy() const { return *running_ > 0; }
    /// Forgets which handler classes downloaded in this process (a new process, for tests).
    static void ResetUpdatesChecked();
    static eng::HttpLimits DefaultLimits();

    void Start() override;

  protected:
    explicit PromoHandler(const PromoHandlerInfo& info) : info_(info), cache_(info.files) {}
    /// The view step, after each refresh (the choice, if any, is made).
    virtual void UpdateView() = 0;
    /// False for views that list every app instead of choosing one.
    virtual bool ChoosesOne() const { return true; }
    /// Refresh: fetch missing icons (unless a new version was just stored with its icons,
    /// forceReplace), choose the app, update the view, then start the one download of this
    /// process if none ran yet.
    eng::Routine updateUI(bool forceReplace);
    void Log(const std::string& text) const;
    void ErrorEvent(const std::string& message) const;
    const PromoHandlerInfo& info() const { return info_; }

  private:
    eng::Routine StartUp();
    eng::Routine DownloadJsonDescriptor();
    eng::Routine updateMoreAppsPage(std::string text);
    /// GET of an icon; *bytes holds it when it arrived and decodes as an image.
    eng::Routine downloadImage(int index, const std::string& url,
                               std::optional<std::string>* bytes);
    eng::Routine Get(std::string url, eng::HttpResponse* out);
    bool& UpdatesChecked() const;
    void ChooseApp();

    PromoHandlerInfo info_;
    PromoCache cache_;
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};
