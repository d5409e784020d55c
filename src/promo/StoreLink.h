#pragma once
// Store pages of promoted games: the store's app-details address (the build setting
// storePageUrl) with the id appended. An id is checked (letters, digits, dots, underscores)
// before any address is built, and the page opens through the same opener as the menu's
// other links (never through a shell).
#include <functional>
#include <string>
#include <string_view>

/// This game's own store id: never promoted to its own players.
inline constexpr const char* kOwnAppId = "com.crocgame.crocodile";

/// The store page of `id`, or "" when `id` is not a store id.
std::string StorePageAddress(std::string_view id);
/// An action that opens the store page of `id`; for a bad id it only logs the refusal.
std::function<void()> getBtnAction(const std::string& id);
/// The last store page an action opened in this application ("" if none), for tests.
const std::string& LastOpenedStorePage();
