// The analytics upload queue against a collector on 127.0.0.1: batches, failures kept and
// retried with a doubling delay, a collector killed mid-batch, a process killed with events
// waiting, and the cap that drops the oldest.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Application.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsUploader.h"
#include "platform/store/KeyValueStore.h"
#include "support/HttpTestServer.h"

namespace {

using testhttp::Answer;
using testhttp::Received;
using testhttp::Reply;

// The server is declared last and therefore destroyed first, while the members its handler reaches
// through `this` still exist.
struct Upload : ::testing::Test {
    std::unique_ptr<eng::Application> app = std::make_unique<eng::Application>();
    std::unique_ptr<eng::KeyValueStore> store = eng::KeyValueStore::OpenInMemory();
    std::vector<std::string> delivered;  // event names the collector accepted, in order
    int status = 200;
    // The handler reads `status` at each request, so a test starts or ends an outage by assigning
    // to it. Names are collected only for a 200, which makes a lost or repeated event show up in
    // `delivered`.
    testhttp::Server server{[this](const Received& r) -> Reply {
        if (status == 200) Collect(r);
        return Answer(status);
    }};

    void Collect(const Received& r) {
        nlohmann::json batch = nlohmann::json::parse(r.body);
        for (auto& e : batch["events"]) delivered.push_back(e["name"].get<std::string>());
    }

    // With a send interval of 0, only the retry delay holds a batch back. Call this again after
    // replacing `app` or `store`, since the uploader is looked up from the one and configured with
    // the other.
    eng::AnalyticsUploader& Start(int batch = 3, int cap = 100) {
        eng::UploadSettings s;
        s.endpoint = server.Url("/collect");
        s.batchSize = batch;
        s.maxQueued = cap;
        s.sendIntervalSeconds = 0;
        s.limits.totalTimeoutMs = 400;
        auto& up = eng::AnalyticsUploader::Of(*app);
        up.Configure(s, *store);
        // This hook carries recorded events into the upload queue. It holds a reference to the
        // uploader of the present `app`, so it has to be set anew when that app is replaced.
        eng::AnalyticsRecorder::Current().onRecord = [&up](const std::string& line) {
            up.Enqueue(line);
        };
        return up;
    }
    // The range is half open, as in Names: Record(0, 3) makes e0, e1 and e2.
    void Record(int from, int to) {
        for (int i = from; i < to; ++i)
            eng::AnalyticsRecorder::Current().Design("e" + std::to_string(i));
    }
    // Steps frames (virtual clock) while the collector answers in wall-clock time.
    bool Until(const std::function<bool()>& done, double wallSeconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            // The condition is tested before the deadline, so one that already holds succeeds
            // without a step.
            if (std::chrono::steady_clock::now() > end) return false;
            app->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> v;
        for (int i = from; i < to; ++i) v.push_back("e" + std::to_string(i));
        return v;
    }
};

// Default settings carry no endpoint. The event is then not even queued, so nothing piles up for a
// later send.
TEST_F(Upload, OffWithoutAnEndpoint) {
    auto& up = eng::AnalyticsUploader::Of(*app);
    up.Configure({}, *store);
    up.Enqueue("{}");
    app->Step();
    EXPECT_EQ(up.queued(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(Upload, SendsEveryEventInOrderInBatches) {
    auto& up = Start(3);
    // No frame runs between these calls, so all seven events are waiting when sending begins and
    // the batches come out full except the last.
    Record(0, 7);
    ASSERT_TRUE(Until([&] { return up.queued() == 0; }));
    EXPECT_EQ(delivered, Names(0, 7));
    EXPECT_EQ(server.RequestCount(), 3u);  // 3 + 3 + 1
}

TEST_F(Upload, FailuresKeepTheEventsAndRetryWithADoublingDelay) {
    status = 500;
    auto& up = Start(10);
    Record(0, 4);
    std::vector<double> delays;
    ASSERT_TRUE(Until(
        [&] {
            // Polled every frame, so a delay is noted only when it differs from the last one
            // noted. The fourth value, 16, appears after the waits of 2, 4 and 8 have passed and
            // the fourth attempt has failed.
            if (up.retryDelay() > 0 && (delays.empty() || delays.back() != up.retryDelay()))
                delays.push_back(up.retryDelay());
            return delays.size() == 4;
        },
        60));
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16}));
    // Four events fit in one batch of 10, and four refusals have removed none of them.
    EXPECT_EQ(up.queued(), 4u);
    status = 200;
    ASSERT_TRUE(Until([&] { return up.queued() == 0; }, 60));
    EXPECT_EQ(delivered, Names(0, 4));
    EXPECT_EQ(up.retryDelay(), 0);
}

TEST_F(Upload, ACollectorKilledMidBatchLosesNothing) {
    auto& up = Start(2);
    // The 5000 ms stall is far beyond the 400 ms request limit, so no answer can arrive before the
    // server is stopped.
    server.SetHandler([](const Received&) { return Answer(200, "", 5000); });  // stalls
    Record(0, 5);
    ASSERT_TRUE(Until([&] { return server.RequestCount() == 1; }));
    server.Stop();  // killed with the first batch unanswered
    ASSERT_TRUE(Until([&] { return up.retryDelay() > 0; }));
    // The two events of the unanswered batch still count as queued: 5, not 3. They may leave the
    // queue only once the collector has accepted them.
    EXPECT_EQ(up.queued(), 5u);
    // The stalling handler never called Collect, so the names gathered from here on show each
    // event once, the first batch included.
    server.SetHandler([this](const Received& r) {
        Collect(r);
        return Answer(200);
    });
    server.Restart();
    ASSERT_TRUE(Until([&] { return up.queued() == 0; }, 30));
    EXPECT_EQ(delivered, Names(0, 5));
}

TEST_F(Upload, EventsWaitingWhenTheProcessDiesAreSentByTheNextRun) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("upload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A store on disk replaces the in-memory one, and must do so before Start hands it to the
    // uploader.
    store = eng::KeyValueStore::Open(dir / "queue.db");
    status = 503;
    Start(10);
    // No frame is stepped after this, so the events reach the next run through the store alone.
    Record(0, 3);
    // No orderly shutdown: the store commits each event as it is queued.
    app.reset();
    store = eng::KeyValueStore::Open(dir / "queue.db");
    app = std::make_unique<eng::Application>();
    status = 200;
    // Configuring the new app's uploader is enough to bring the three events back: they are
    // counted before any frame runs.
    auto& up = Start(10);
    EXPECT_EQ(up.queued(), 3u);
    ASSERT_TRUE(Until([&] { return up.queued() == 0; }));
    EXPECT_EQ(delivered, Names(0, 3));
    store.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(Upload, AFullQueueDropsTheOldestAndCountsThem) {
    status = 500;
    auto& up = Start(10, 5);
    // With a cap of 5, recording e5, e6 and e7 pushes out e0, e1 and e2, which leaves e3 to e7 for
    // delivery.
    Record(0, 8);
    EXPECT_EQ(up.queued(), 5u);
    EXPECT_EQ(up.dropped(), 3);
    // The count of dropped events is kept in the store too, beside the uploader's own counter.
    EXPECT_EQ(store->GetInt("dropped"), 3);
    status = 200;
    ASSERT_TRUE(Until([&] { return up.queued() == 0; }, 30));
    EXPECT_EQ(delivered, Names(3, 8));
}

}  // namespace
