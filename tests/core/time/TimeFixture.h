#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "engine/net/HttpClient.h"
#include "engine/text/DateTime.h"
#include "support/LoopFixture.h"
#include "support/TestServices.h"

namespace bw::engine {
// Readable failures.
inline void PrintTo(const DateTime& time, std::ostream* out) {
    *out << time.ToString("o");
}
inline void PrintTo(const TimeSpan& span, std::ostream* out) {
    *out << span.ToString();
}
}  // namespace bw::engine

namespace bw::test {

// The game clock over the local time server, on the manual clock. The server's answer is switched per
// test; frames without clock time let the answers arrive.
struct TimeFixture {
    LoopFixture f;
    TestServices services;
    engine::HttpClient http{f.scheduler.MainThread()};
    TimeInfo info;
    std::unique_ptr<TimeSlot> ownSlot = std::make_unique<TimeSlot>();
    TimeSlot* slot = ownSlot.get();
    std::unique_ptr<TimeController> time;

    TimeFixture() {
        info.UseServices(services.Url(""));
        info.SetRequestTimeout(5);
    }
    // The controller's routines end at the next frame: a request under way ends through the queue.
    ~TimeFixture() {
        time.reset();
        f.Frame(0);
    }

    void Answer(const std::string& body) {
        services.SwitchReply("/timestamp.php", {{"status", "200"}, {"body", body}});
    }

    TimeController& Start() {
        time = std::make_unique<TimeController>(info, *slot, http, f.loop);
        return *time;
    }

    // Runs frames that take no clock time until `done` holds (false after a safety limit).
    bool Settle(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            f.Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A clock synchronized on the answer `seconds` since 1970.
    TimeController& StartSynchronized(const std::string& seconds = "86400") {
        Answer(seconds);
        Start();
        Settle([this] { return time->IsSynchronized(); });
        return *time;
    }

    static engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
    }
};

}  // namespace bw::test
