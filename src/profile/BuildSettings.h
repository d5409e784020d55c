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

struct BuildSettings {
    std::string remoteConfigUrl;         ///< remote configuration; "" = off
    std::string analyticsUploadUrl;      ///< analytics upload; "" = off
    std::string promotionDescriptorUrl;  ///< cross-promotion descriptor; "" = off
    std::string pingAddress;             ///< IPv4 address the connectivity check pings; "" = off
    std::string privacyPolicyUrl;        ///< the privacy policy page; "" = none
    std::string moreGamesUrl;            ///< the store page of the maker's games; "" = none
    std::string rateUsUrl;               ///< the game's own store page; "" = none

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
