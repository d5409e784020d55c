#pragma once
// The build settings: addresses of outside services and pages, advert unit ids and keys. They
// ship in data/settings.json; `crocgame --settings FILE` overrides them key by key. Every
// service address ships empty, which means the service is off: the game contacts nothing
// unless a build or a test names an address.
//
// To add a setting: a member here with its default, and one row in kSettings in
// BuildSettings.cpp (key, member, rule; `secret` for keys). Values are never logged.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdk/AdSimulator.h"

struct BuildSettings {
    std::string remoteConfigUrl;         ///< remote configuration; "" = off
    std::string analyticsUploadUrl;      ///< analytics upload; "" = off
    std::string promotionDescriptorUrl;  ///< cross-promotion descriptor; "" = off
    std::string pingAddress;             ///< IPv4 address the connectivity check pings; "" = off
    std::string privacyPolicyUrl;        ///< the privacy policy page; "" = none
    std::string moreGamesUrl;            ///< the store page of the maker's games; "" = none
    std::string rateUsUrl;               ///< the game's own store page; "" = none

    // Adverts: the mediation SDK's key (secret) and ad units, the fallback network's units, and
    // the simulator that stands in for the networks ("adSimulator", an object).
    bool adsEnabled = true;  ///< false: no advert loads or shows
    std::string adSdkKey =
        "SIMULATED-mediation-key-for-local-builds-only_0000000000000000000000000000000000000000";
    std::string interstitialAdUnitId = "5f1c0a9e3b7d2a41";
    std::string rewardedAdUnitId = "8e2d4b6a0c1f3e57";
    std::string appOpenAdUnitId = "c3a7e9b1d5f20468";
    std::string bannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string mrecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string fallbackInterstitialAdUnitId = "fallback-interstitial-local";
    std::string fallbackRewardedAdUnitId = "fallback-rewarded-local";
    eng::AdSimSettings adSimulator = eng::AdSimSettings::Defaults();
    bool deviceOffline = false;  ///< the device reports no network (--offline sets it)

    // Consent: the test device that sees the debug region, this device's region ("eea" or
    // "other") and what a headless run answers ("manual", "accept_all", "reject_all").
    std::string consentTestDeviceId = "0123456789ABCDEF0123456789ABCDEF";
    std::string consentRegion = "other";
    std::string consentViewer = "manual";

    // Limits of the remote configuration fetch and the analytics upload queue.
    int remoteConfigTimeoutMs = 5000;
    int remoteConfigMinFetchSeconds = 60;
    int remoteConfigMaxBytes = 64 * 1024;
    int analyticsBatchSize = 20;
    int analyticsMaxQueued = 1000;
    /// The store's app-details page, ending in "details?id="; a promoted game's id is appended.
    std::string storePageUrl = "https://example.com/store/apps/details?id=";

    static constexpr const char* kFile = "settings.json";

    /// `base` with the keys of `file` read over it; nullopt with *error ("file: key: expected
    /// ..., got ...") when the file is missing, not a regular file, not JSON, or holds an
    /// unknown key or a bad value.
    static std::optional<BuildSettings> Read(const std::filesystem::path& file,
                                             const BuildSettings& base, std::string* error);
    /// The shipped file of `contentDir`, then `overrideFile` (if not empty) over it. A bad shipped
    /// file is logged and the defaults (everything off) are used; a bad override is returned as
    /// nullopt with *error, for the caller to refuse.
    static std::optional<BuildSettings> Load(const std::filesystem::path& contentDir,
                                             const std::filesystem::path& overrideFile,
                                             std::string* error);

    /// The settings of the running application: the defaults until Use is called.
    static const BuildSettings& Current();
    static void Use(BuildSettings settings);
};
