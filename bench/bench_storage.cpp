// A save pass of 20 dirty slots of realistic size (a few kilobytes each: values, a list of texts, a
// dictionary of amounts, a date-time), in both file forms, against the plain serialization of the same
// data to a string in the same run: nlohmann's dump for JSON, a libbson build for the encrypted form. The
// pass writes real files (through the buffer, with the backup kept) in a temporary folder, on tmpfs where
// there is one so that the device's flush time does not count. And the main thread's share of a pass of
// the game's encrypted form on the device itself, where each file's flush takes milliseconds: it must stay
// close to the serialization of the same slots to memory, since the files are encrypted and written on
// another thread.

#include <benchmark/benchmark.h>
#include <bson/bson.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/LocalDistributor.h"
#include "foundation/persistence/SlotCipher.h"
#include "foundation/persistence/Storage.h"
#include "support/RatioCheck.h"

namespace {

using namespace bw;
namespace fs = std::filesystem;

constexpr int Slots = 20;
// Rooms and amounts per slot: about 40 KB of JSON, the location of a well advanced game.
constexpr int Entries = 600;

class LocationSlot final : public Slot {
public:
    ReactiveValue<std::string> title;
    ReactiveValue<int64_t> visits;
    ReactiveValue<double> rating;
    engine::DateTime opened;
    ReactiveList<ReactiveValue<std::string>> rooms;
    ReactiveDictionary<std::string, ReactiveValue<double>> money;

    void Fill(int seed) {
        title.SetValue("Location " + std::to_string(seed));
        visits.SetValue(seed * 1000);
        rating.SetValue(seed * 0.37);
        opened = engine::DateTime(2026, 3, 1, 12, 30, 45, engine::DateTimeKind::Utc);
        for (int i = 0; i < Entries; ++i)
            rooms.Add(std::make_shared<ReactiveValue<std::string>>("room_" + std::to_string(seed) + "_" +
                                                                   std::to_string(i)));
        for (int i = 0; i < Entries; ++i)
            money.Add("currency_" + std::to_string(i),
                      std::make_shared<ReactiveValue<double>>(i * 1.5 + seed));
    }
    void Fields(engine::FieldVisitor& v) override {
        v("title", title);
        v("visits", visits);
        v("rating", rating);
        v("opened", opened);
        v("rooms", rooms);
        v("money", money);
    }
};

fs::path BenchFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "bw-bench-storage-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// A folder on the device (beside the benchmark, in the build tree), where flushes take their real time.
fs::path DiskFolder() {
    std::string pattern = (fs::current_path() / "bw-bench-disk-XXXXXX").string();
    return mkdtemp(pattern.data());
}

struct Saves {
    explicit Saves(bool secure, fs::path where = BenchFolder()) : folder(std::move(where)) {
        storage.securityKey = "6c1f0e2a-93d4-4b57-8e1a-f25c7d0b9e43";
        storage.initializationVector = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        storage.security = secure ? 1 : 0;
        storage.Load();
        storage.InitBegin()
            .AddSlot<LocationSlot>([](const std::string&) { return std::make_unique<LocationSlot>(); })
            .AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", folder))
            .InitEnd();
        for (int i = 0; i < Slots; ++i) {
            auto* slot = storage.Get<LocationSlot>("L" + std::to_string(i));
            slot->Fill(i);
            slots.push_back(slot);
        }
    }
    ~Saves() { fs::remove_all(folder); }

    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    engine::TaskScheduler scheduler{loop};
    fs::path folder;
    Storage storage;
    std::vector<LocationSlot*> slots;
};

void SavePass(benchmark::State& state, bool secure) {
    Saves saves(secure);
    for (auto _ : state) {
        for (LocationSlot* slot : saves.slots) slot->SetDirty();
        saves.storage.SaveNow();
    }
}

void BM_SavePassJson(benchmark::State& state) {
    SavePass(state, false);
}
void BM_SavePassEncrypted(benchmark::State& state) {
    SavePass(state, true);
}

// The main thread's time of passes on the device: the frame that serializes the dirty slots and hands
// their files over, and the frames of the game that run while they are written, up to the one that
// settles the outcome. The writer's own time does not count, its flushes do not hold these frames. The
// main thread's milliseconds per pass are printed beside it (main_ms_per_pass), against the goal of 2 ms.
void BM_SavePassOnDisk(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Saves saves(true, DiskFolder());
    engine::ScopedCapture log;
    Clock::duration passes{};
    for (auto _ : state) {
        for (LocationSlot* slot : saves.slots) slot->SetDirty();
        log->Clear();
        Clock::duration mainThread{};
        saves.clock.Advance(1.01);
        for (;;) {
            const auto start = Clock::now();
            saves.loop.RunFrame();
            mainThread += Clock::now() - start;
            if (log->Contains(engine::LogLevel::Debug, "slots are saved")) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.SetIterationTime(std::chrono::duration<double>(mainThread).count());
        passes += mainThread;
    }
    state.counters["main_ms_per_pass"] = benchmark::Counter(
        std::chrono::duration<double, std::milli>(passes).count(), benchmark::Counter::kAvgIterations);
}

// Its baseline: the same slots serialized to memory in the same form.
void BM_SerializeEncrypted(benchmark::State& state) {
    Saves saves(true);
    std::string bytes;
    for (auto _ : state) {
        for (LocationSlot* slot : saves.slots) {
            saves.storage.GetState()->Serialize(*slot, bytes);
            benchmark::DoNotOptimize(bytes);
        }
    }
}

// The baseline of the JSON form: the same data put into a JSON tree by hand and dumped, indented.
void BM_DumpJson(benchmark::State& state) {
    Saves saves(false);
    for (auto _ : state) {
        for (LocationSlot* slot : saves.slots) {
            nlohmann::json rooms = nlohmann::json::array();
            for (const auto& room : slot->rooms) rooms.push_back(room->Value());
            nlohmann::json money = nlohmann::json::object();
            for (const auto& [key, value] : slot->money) money[key] = value->Value();
            const nlohmann::json tree = {{"#", slot->Version},
                                         {"title", slot->title.Value()},
                                         {"visits", slot->visits.Value()},
                                         {"rating", slot->rating.Value()},
                                         {"opened", slot->opened.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK")},
                                         {"rooms", std::move(rooms)},
                                         {"money", std::move(money)}};
            std::string text = tree.dump(2);
            benchmark::DoNotOptimize(text);
        }
    }
}

// The baseline of the encrypted form: the same data built into a BSON document with libbson directly, and
// encrypted as the form requires (the cipher is part of the form's plain serialization, not of saving).
void BM_BuildAndEncryptBson(benchmark::State& state) {
    Saves saves(true);
    const SlotCipher cipher(saves.storage.securityKey,
                            SlotCipher::ParseBlock(saves.storage.initializationVector));
    for (auto _ : state) {
        for (LocationSlot* slot : saves.slots) {
            bson_t document = BSON_INITIALIZER;
            BSON_APPEND_INT32(&document, "#", slot->Version);
            BSON_APPEND_UTF8(&document, "title", slot->title.Value().c_str());
            BSON_APPEND_INT64(&document, "visits", slot->visits.Value());
            BSON_APPEND_DOUBLE(&document, "rating", slot->rating.Value());
            BSON_APPEND_DATE_TIME(&document, "opened", 1772368245000);
            bson_t rooms;
            BSON_APPEND_ARRAY_BEGIN(&document, "rooms", &rooms);
            uint32_t index = 0;
            for (const auto& room : slot->rooms) {
                const char* key = nullptr;
                char buffer[16];
                bson_uint32_to_string(index++, &key, buffer, sizeof buffer);
                BSON_APPEND_UTF8(&rooms, key, room->Value().c_str());
            }
            bson_append_array_end(&document, &rooms);
            bson_t money;
            BSON_APPEND_DOCUMENT_BEGIN(&document, "money", &money);
            for (const auto& [key, value] : slot->money)
                BSON_APPEND_DOUBLE(&money, key.c_str(), value->Value());
            bson_append_document_end(&document, &money);
            std::vector<uint8_t> bytes(bson_get_data(&document), bson_get_data(&document) + document.len);
            std::vector<uint8_t> encrypted = cipher.Encrypt(bytes);
            benchmark::DoNotOptimize(encrypted);
            bson_destroy(&document);
        }
    }
}

}  // namespace

BENCHMARK(BM_DumpJson);
BENCHMARK(BM_SavePassJson);
BENCHMARK(BM_BuildAndEncryptBson);
BENCHMARK(BM_SavePassEncrypted);
BENCHMARK(BM_SerializeEncrypted);
BENCHMARK(BM_SavePassOnDisk)->UseManualTime();

// The encrypted pass gets a wider bound than the JSON pass: both write and sync every file through its
// buffer and keep its backup, which costs the same in both forms, but a libbson build is several times
// faster than an indented nlohmann dump, so that file work weighs far more against the BSON baseline.
// The pass on the device does less on the main thread than its baseline (the files are encrypted on the
// writer's thread), but it runs cold: each pass starts after the frames slept through the device's
// flushes, with the slots out of the caches, where the baseline serializes the same slots over and over.
// Saving fetches the entries of lists and dictionaries ahead of the one it writes, so that the cold pass
// does not wait for each in turn; its median is about 1.1 times the baseline on a quiet machine and 1.6
// times while a build runs beside it (1.4-1.7 ms a pass against the goal of 2 ms), and its bound leaves
// room for a device and caches that swing from run to run.
int main(int argc, char** argv) {
    bw::engine::Log::ClearSinks();
    return bw::bench::RunWithRatioChecks(
        argc, argv,
        {{"BM_SavePassJson", "BM_DumpJson", 3.0},
         {"BM_SavePassEncrypted", "BM_BuildAndEncryptBson", 5.0},
         {"BM_SavePassOnDisk/manual_time", "BM_SerializeEncrypted", 2.5, bw::bench::TimeBasis::Wall}});
}
