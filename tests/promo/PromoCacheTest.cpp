// The promotion popup's handler against a descriptor server on 127.0.0.1: first run offline,
// the same version, newer versions, bad downloads of every kind. After each download the
// cache on disk holds one whole version: the old good copy or the new one, never a mix.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/store/AtomicFile.h"
#include "platform/ui/Button.h"
#include "promo/MoreAppsHandler.h"
#include "promo/SelfCrossPromotionHandler.h"
#include "promo/StoreLink.h"
#include "support/HttpTestServer.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;

namespace {

using testhttp::Answer;
using testhttp::Reply;

// Builds the JSON by hand: the comma goes in front of each entry but the first, so zero apps give
// a valid empty list. Entry 1 on base B reads title "Game 1", icon B/icon1.png and id
// com.maker.game1, the paths that ServeVersion fills.
std::string Descriptor(int version, int apps, const std::string& base) {
    std::string list;
    for (int i = 0; i < apps; ++i)
        list += std::string(i ? "," : "") + R"({"AppTitle": "Game )" + std::to_string(i) +
                R"(", "IconUrl": ")" + base + "/icon" + std::to_string(i) +
                R"(.png", "Id": "com.maker.game)" + std::to_string(i) + R"("})";
    return R"({"Version": )" + std::to_string(version) + R"(, "AppsList-Android": [)" + list + "]}";
}

// Members are destroyed in reverse order, so the server, declared last, goes before the mutex and
// the reply map that its callback uses. Keep it below them.
struct Promo : ::testing::Test {
    std::unique_ptr<eng::Application> app = std::make_unique<eng::Application>();
    // Process id plus test name keeps test processes running side by side out of each other's
    // cache.
    fs::path dir = fs::temp_directory_path() /
                   ("promo-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::map<std::string, Reply> replies;  // path -> reply; anything else 404
    std::mutex mutex;
    testhttp::Server server{[this](const testhttp::Received& r) {
        // Serve may change the map while the server answers a request, so both sides take this
        // lock. The answer is returned by value, and nothing refers to the map once the lock is
        // gone.
        std::lock_guard lock(mutex);
        auto it = replies.find(r.path);
        return it == replies.end() ? Answer(404) : it->second;
    }};

    void SetUp() override {
        // A crashed run never reaches TearDown, so a folder of the same name may still hold an old
        // cache. It is cleared before the data directory is set, and each test starts without a
        // cached version.
        fs::remove_all(dir);
        fs::create_directories(dir);
        PromoCache::SetDataDirectory(dir);
        // An empty scene is enough: the tests add their objects to activeScene() themselves, so
        // one has to be loaded first.
        app->scenes().Register({"Test", [](eng::Scene&) {}});
        app->scenes().LoadSceneNow(0);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A second call for the same path replaces the reply, which is how a test publishes a new
    // descriptor between two runs.
    void Serve(const std::string& path, Reply r) {
        std::lock_guard lock(mutex);
        replies[path] = std::move(r);
    }
    // The icon width carries the version: version 3 serves icons 11 pixels wide, version 4 serves
    // 12, and CachedVersion uses that to spot a mixed cache. Icons of a longer earlier list stay
    // served: after (3, 5) and then (4, 3), icon3 and icon4 still answer with width 11.
    void ServeVersion(int version, int apps) {
        Serve("/promo.json", Answer(200, Descriptor(version, apps, server.Url(""))));
        for (int i = 0; i < apps; ++i)
            Serve("/icon" + std::to_string(i) + ".png", Answer(200, testimg::Png(8 + version, 8)));
    }

    // The more-apps list with an entry template that records what it was given, and its
    // handler (it starts at the next frame, so a test may configure it first).
    struct MoreApps {
        eng::GameObject* button = nullptr;
        MoreAppsScrollController* list = nullptr;
        MoreAppsHandler* handler = nullptr;
        // Only grows, one item for each makeEntry call, even when the list is emptied. To check a
        // rebuilt list, clear this first or ask the list for its ItemCount().
        std::vector<ItemContainer> entries;
    };
    std::unique_ptr<MoreApps> MakeMoreApps() {
        // On the heap because the makeEntry callback keeps a raw pointer to it. Returning the
        // unique_ptr leaves the object where it is, but the caller must hold it for as long as
        // frames are stepped.
        auto m = std::make_unique<MoreApps>();
        auto* scene = app->scenes().activeScene();
        m->button = scene->CreateObject("MoreAppsButton");
        auto* content = scene->CreateObject("Content");
        m->list = scene->CreateObject("List")->AddComponent<MoreAppsScrollController>();
        m->list->_fitter = content;
        m->list->makeEntry = [scene, m = m.get()](eng::Transform& parent, const ItemContainer& item,
                                                  int) {
            m->entries.push_back(item);
            return scene->CreateObject(item.appName, &parent);
        };
        // The "updates checked" state belongs to the class and outlives a handler, so it is reset
        // here as for a new process.
        PromoHandler::ResetUpdatesChecked();
        m->handler = scene->CreateObject("MoreApps")->AddComponent<MoreAppsHandler>();
        m->handler->configFileUrl = server.Url("/promo.json");
        m->handler->ownAppId = kOwnAppId;
        m->handler->list = m->list;
        m->handler->_moreAppsBtn = m->button;
        return m;
    }

    // Steps until the handler's routines are done (a few frames at least).
    void Settle(const PromoHandler& h) {
        // Busy() can still be false before the handler has started, hence the minimum of five
        // frames. After 400 frames the loop gives up without failing, and the caller's own checks
        // have to notice.
        for (int i = 0; i < 400 && (i < 5 || h.Busy()); ++i) {
            app->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // A new process: a fresh handler class state, then one handler started and run until idle.
    SelfCrossPromotionHandler& Run(long timeoutMs = 3000) {
        PromoHandler::ResetUpdatesChecked();
        auto* go = app->scenes().activeScene()->CreateObject("promo");
        auto* h = go->AddComponent<SelfCrossPromotionHandler>();
        // Set before the first Step(), as the handler reads its settings once it starts.
        h->configFileUrl = server.Url("/promo.json");
        h->ownAppId = kOwnAppId;
        h->limits.totalTimeoutMs = timeoutMs;
        // Wall-clock limit for a run that never settles; it ends the loop without reporting a
        // failure.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int frame = 0; std::chrono::steady_clock::now() < end; ++frame) {
            app->Step();
            // Needs at least 72 frames, then an idle handler and no request in flight. Waiting for
            // the requests too means that a later Stop() or RequestCount() is not disturbed by a
            // late download.
            if (frame > 70 && !h->Busy() && eng::HttpClient::Of(*app).InFlight() == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *h;
    }

    // The cache as files: "current" -> version folder -> descriptor + icons. Checks that it
    // is one whole version (the descriptor's apps and only their icons) and returns the
    // descriptor's version and app count, or {-1, -1} without a cache.
    std::pair<int, int> CachedVersion() {
        PromoCache cache(promo::kSelfCrossPromo.files);
        // {-1, -1} stays distinct from a cached descriptor without apps, which gives for example
        // {5, 0}.
        if (!cache.ConfigFileExists()) return {-1, -1};
        auto text = cache.ReadDescriptor();
        auto desc = parseResponse(*text);
        EXPECT_TRUE(desc);
        fs::path folder = cache.GetSettingsFilePath().parent_path();
        int files = 0;
        for (const auto& e : fs::directory_iterator(folder)) {
            (void)e;
            ++files;
        }
        for (int i = 0; i < desc->AppsCount; ++i) {
            auto icon = cache.LoadPNG(i);
            EXPECT_TRUE(icon) << "icon " << i;
            if (icon) {
                // With version 4 cached the width must be 12; an 11 would be an icon left from
                // version 3.
                EXPECT_EQ(icon->width, 8 + desc->Version) << "icon of another version";
            }
        }
        // One descriptor plus one file per app: version 3 with five apps makes six files. Going
        // from five apps to three must therefore leave four, not six.
        EXPECT_EQ(files, 1 + desc->AppsCount) << "stray files in " << folder;
        int folders = 0;
        // Only directories count, because the "current" file lies beside the version folder.
        for (const auto& e : fs::directory_iterator(folder.parent_path()))
            folders += e.is_directory();
        EXPECT_EQ(folders, 1) << "a second version folder was left behind";
        return {desc->Version, desc->AppsCount};
    }

    size_t ErrorEvents(const std::string& message) {
        size_t n = 0;
        for (const auto& e : eng::AnalyticsRecorder::Current().events())
            n += e.kind == eng::AnalyticsEvent::Kind::Error && e.name == message;
        return n;
    }
};

TEST_F(Promo, FirstRunOfflineWritesNothingAndShowsNothing) {
    // Stopped before Run(), so the very first request already fails and there is no cache to fall
    // back on.
    server.Stop();
    auto& h = Run();
    EXPECT_EQ(CachedVersion(), std::make_pair(-1, -1));
    EXPECT_FALSE(h.isLoaded);
}

TEST_F(Promo, VersionsReplaceTheCacheWholeOrNotAtAll) {
    ServeVersion(3, 5);
    Run();
    ASSERT_EQ(CachedVersion(), std::make_pair(3, 5));

    struct Case {
        const char* name;
        std::function<void()> serve;
        std::pair<int, int> cached;  ///< version and app count afterwards
    };
    // A valid version 9 descriptor followed by 300 KiB of spaces, which JSON allows. Only its size
    // can be the reason to refuse it; if it were accepted, the cache would show {9, 1}.
    std::string big = Descriptor(9, 1, server.Url("")) + std::string(300 * 1024, ' ');
    // The cases run in order on one cache, so each starts from what the one before left, and
    // moving one changes the expected pairs. Up to the redirect {3, 5} must survive; then versions
    // 4, 5 and 6 each replace it. Several refused replies carry version 9, so taking one by
    // mistake would show.
    const Case cases[] = {
        {"same version", [&] { ServeVersion(3, 2); }, {3, 5}},
        {"lower version", [&] { ServeVersion(2, 2); }, {3, 5}},
        {"not JSON", [&] { Serve("/promo.json", Answer(200, "<html>")); }, {3, 5}},
        {"server error", [&] { Serve("/promo.json", Answer(500, Descriptor(9, 1, ""))); }, {3, 5}},
        {"oversize body", [&] { Serve("/promo.json", testhttp::Chunked(big)); }, {3, 5}},
        {"slow body past the time-out",
         [&] { Serve("/promo.json", Answer(200, Descriptor(9, 1, server.Url("")), 1500)); },
         {3, 5}},
        {"redirect to file://",
         [&] { Serve("/promo.json", testhttp::Redirect("file:///etc/passwd")); },
         {3, 5}},
        {"newer with fewer apps", [&] { ServeVersion(4, 3); }, {4, 3}},
        {"newer without an apps list",
         [&] { Serve("/promo.json", Answer(200, R"({"Version": 5, "Other": 1})")); },
         {5, 0}},
        {"newer again", [&] { ServeVersion(6, 2); }, {6, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.serve();
        // The limit of 800 ms lies below the slow reply's delay of 1500 ms, so that download has
        // to time out.
        Run(800);
        EXPECT_EQ(CachedVersion(), c.cached);
    }
    // Of the ten replies, just the "<html>" body arrives whole with status 200 and then fails to
    // parse. The failed downloads must not be logged under this message.
    EXPECT_EQ(ErrorEvents("desc == null"), 1u);
}

TEST_F(Promo, BadIconsLeaveTheirPositionEmptyAndTheRestWhole) {
    std::string jpeg = testimg::Jpeg(16, 16);
    // Four kinds of icon, by position: text instead of an image, a PNG header claiming 40000 x
    // 40000 pixels (1.6 billion), a JPEG cut in half, and a whole JPEG. The last is served under a
    // .png name, so the content has to decide the format.
    Serve("/promo.json", Answer(200, Descriptor(2, 4, server.Url(""))));
    Serve("/icon0.png", Answer(200, "<html>this is not an image</html>"));
    Serve("/icon1.png", Answer(200, testimg::PngClaiming(40000, 40000)));
    Serve("/icon2.png", Answer(200, jpeg.substr(0, jpeg.size() / 2)));
    Serve("/icon3.png", Answer(200, jpeg));
    auto& h = Run();
    PromoCache cache(promo::kSelfCrossPromo.files);
    ASSERT_TRUE(cache.ConfigFileExists());
    // A failed icon leaves a gap and does not move the later ones up: the good icon is still
    // number 3, in line with its descriptor entry.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(fs::exists(cache.GetImagePath(i))) << i;
    auto icon = cache.LoadPNG(3);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 16);
    EXPECT_TRUE(h.isLoaded);
}

TEST_F(Promo, CachedCopyServesOfflineWithoutASecondDownload) {
    ServeVersion(3, 2);
    Run();
    // Taken after the first run is idle, so the count is final before the server stops.
    size_t requests = server.RequestCount();
    server.Stop();
    auto& h = Run();
    EXPECT_TRUE(h.isLoaded);
    EXPECT_EQ(h._currentDesc->Version, 3);
    EXPECT_EQ(CachedVersion(), std::make_pair(3, 2));
    EXPECT_EQ(server.RequestCount(), requests);
}

TEST_F(Promo, StoreIdsWithMetacharactersAreDroppedAndNeverOpened) {
    struct Case {
        const char* id;
        bool accepted;
    };
    // The one good id has letters, dots, a digit and an underscore. The others bring in shell,
    // query, path and percent characters, a line break, or nothing at all.
    const Case cases[] = {
        {"com.maker.game_2", true},
        {"com.maker.game; rm -rf ~", false},
        {"com.maker.game&x=1", false},
        {"com.maker.game/../x", false},
        {"$(reboot)", false},
        {"com.maker.game%20", false},
        {"", false},
        {"com.maker.game\nx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(IsStoreId(c.id), c.accepted);
        EXPECT_EQ(StorePageAddress(c.id).empty(), !c.accepted);
        // The inner pairs form one object and the braces around it an array of one. dump() escapes
        // the line break in the last id, so the parser gets the same id that IsStoreId was given.
        nlohmann::json doc = {{"Version", 1},
                              {"AppsList-Android", {{{"AppTitle", "t"}, {"Id", c.id}}}}};
        auto desc = parseResponse(doc.dump());
        ASSERT_TRUE(desc);
        EXPECT_EQ(desc->AppsCount, c.accepted ? 1 : 0);
        std::string before = LastOpenedStorePage();
        // The action is called for refused ids too, so getBtnAction must return something callable
        // for them. It then leaves the last opened page as it was.
        getBtnAction(c.id)();
        EXPECT_EQ(LastOpenedStorePage(), c.accepted ? StorePageAddress(c.id) : before);
    }
}

TEST_F(Promo, DescriptorIsReadTolerantly) {
    // Of the Android entries only "c.d" survives: a missing title and an unknown key are fine, but
    // a numeric title, an entry that is no object and an ftp icon address each drop their entry.
    // The iOS list adds nothing.
    auto desc = parseResponse(R"({"Version": "7", "Extra": {"deep": [1]},
        "AppsList-Android": [{"AppTitle": 5, "Id": "a.b"}, "text", {"Id": "c.d", "More": 1},
                             {"AppTitle": "x", "IconUrl": "ftp://host/i.png", "Id": "e.f"}],
        "AppsList-iOS": [{"Id": "g.h"}]})");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->Version, 0);  // not a number
    ASSERT_EQ(desc->AppsCount, 1);
    EXPECT_EQ(desc->Items[0].Id, "c.d");
    // Both texts are well-formed JSON, yet refused: a descriptor has to be an object at the top
    // level.
    EXPECT_FALSE(parseResponse(std::string(20, '[') + std::string(20, ']')));
    EXPECT_FALSE(parseResponse("[1, 2]"));
}

TEST_F(Promo, PlayButtonOpensOnlyTheGameShownAndOwnGameIsNeverPromoted) {
    Serve("/promo.json", Answer(200, R"({"Version": 1, "AppsList-Android": [{"Id": ")" +
                                         std::string(kOwnAppId) + R"("}]})"));
    auto* go = app->scenes().activeScene()->CreateObject("play");
    auto* play = go->AddComponent<eng::Button>();
    PromoHandler::ResetUpdatesChecked();
    auto& h = Run();
    EXPECT_FALSE(h.isLoaded);
    // Version 1 is in the cache by now, so the new list needs a higher number to be taken.
    ServeVersion(2, 1);
    auto& h2 = Run();
    // Run() has already made its choice without a button, so assigning one here binds nothing
    // until CloseButtonClick() chooses again.
    h2.PlayBtn = play;
    ASSERT_TRUE(h2.isLoaded);
    h2.CloseButtonClick();  // re-chooses and binds the play button
    for (int i = 0; i < 10; ++i) app->Step();
    play->onClick.Invoke();
    EXPECT_EQ(LastOpenedStorePage(), StorePageAddress("com.maker.game0"));
}

}  // namespace

namespace {

// The more-apps list with an entry template that records what it was given.
TEST_F(Promo, MoreAppsListsEveryGameButThisOneAndShowsItsButtonOnlyWithEntries) {
    // This game sits between the two others, so the second entry shown is the third in the
    // descriptor. That catches icons or actions that follow the wrong index once it is left out.
    Serve("/promo.json", Answer(200, R"({"Version": 1, "AppsList-Android": [
        {"AppTitle": "A", "IconUrl": ")" +
                                         server.Url("/icon0.png") + R"(", "Id": "com.a"},
        {"AppTitle": "Me", "Id": ")" + std::string(kOwnAppId) +
                                         R"("},
        {"AppTitle": "B", "Id": "com.b"}]})"));
    Serve("/icon0.png", Answer(200, testimg::Png(4, 4)));
    auto m = MakeMoreApps();
    MoreAppsHandler* h = m->handler;
    MoreAppsScrollController* list = m->list;
    eng::GameObject* button = m->button;
    std::vector<ItemContainer>& entries = m->entries;
    Settle(*h);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].appName, "A");
    EXPECT_FALSE(entries[0].sprite.empty()) << "the decoded icon";
    EXPECT_TRUE(entries[1].sprite.empty()) << "no icon address";
    EXPECT_TRUE(button->activeSelf());
    // Must open com.b, not the id of the skipped entry before it.
    entries[1].btnAction();
    EXPECT_EQ(LastOpenedStorePage(), StorePageAddress("com.b"));

    // A newer list with only this game empties the list and hides its button.
    Serve("/promo.json", Answer(200, R"({"Version": 2, "AppsList-Android": [{"Id": ")" +
                                         std::string(kOwnAppId) + R"("}]})"));
    // Asks the same handler again, without a class reset; version 2 beats the cached 1.
    h->checkForUpdates();
    Settle(*h);
    // The entries vector still holds the two old items, so the count comes from the list.
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace

namespace {

// The fixed entries configured on the list: listed at start (this game and bad ids left out)
// before any descriptor exists, kept by a descriptor listing no game, replaced by one that does.
TEST_F(Promo, FixedEntriesListFirstAndGiveWayToADescriptorThatListsGames) {
    Serve("/promo.json", Answer(200, R"({"Version": 1, "AppsList-Android": []})"));
    auto m = MakeMoreApps();
    MoreAppsHandler* h = m->handler;
    auto names = [&] {
        std::vector<std::string> out;
        for (const ItemContainer& e : m->entries) out.push_back(e.appName);
        return out;
    };
    // Set before the first frame, when the handler lists them. Two of the four drop out, this game
    // and the malformed id, while the empty first field of "Fixed B" does not matter.
    h->AndroidApps = {{"star", "Fixed A", "com.fixed.a"},
                      {"star", "Me", kOwnAppId},
                      {"star", "Bad", "com.bad;rm -rf"},
                      {"", "Fixed B", "com.fixed.b"}};
    Settle(*h);
    // An exact match also shows that the empty descriptor did not build the entries a second time.
    EXPECT_EQ(names(), (std::vector<std::string>{"Fixed A", "Fixed B"}));
    EXPECT_EQ(m->list->ItemCount(), 2) << "an empty descriptor keeps them";
    EXPECT_TRUE(m->button->activeSelf());

    // Cleared before the update, so that names() then holds only what the new descriptor adds.
    m->entries.clear();
    Serve("/promo.json",
          Answer(200,
                 R"({"Version": 2, "AppsList-Android": [{"AppTitle": "Served", "Id": "com.s"}]})"));
    h->checkForUpdates();
    Settle(*h);
    EXPECT_EQ(names(), (std::vector<std::string>{"Served"}));
    EXPECT_EQ(m->list->ItemCount(), 1);
    EXPECT_TRUE(m->button->activeSelf());
}

}  // namespace
