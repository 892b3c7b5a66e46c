#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/Preferences.h"
#include "sdk/purchases/RuPurchaseUtils.h"
#include "sdk/purchases/RuPurchases.h"
#include "support/RatioCheck.h"
#include "support/TempFolder.h"

namespace {

constexpr int Orders = 2000;

// The payment server's reply and the saved list of one player with many orders: the same orders, every
// other one consumed on the device, every third unknown to the server.
struct Lists {
    std::string reply;
    std::string saved;

    Lists() {
        bw::RuPurchases server;
        bw::RuPurchases device;
        for (int i = 0; i < Orders; ++i) {
            const std::string order = bw::RuPurchaseUtils::GetHash("order_" + std::to_string(i));
            server.List.push_back({"crystals", order, false, true});
            device.List.push_back({"crystals", i % 3 == 0 ? order + "_local" : order, i % 2 == 0, true});
        }
        reply = server.ToJson();
        saved = device.ToJson();
    }
};

const Lists& Shared() {
    static const Lists lists;
    return lists;
}

// The baseline: reading both lists and saving the server's as it came.
void BM_ReadAndSaveOrders(benchmark::State& state) {
    bw::test::TempFolder folder;
    bw::engine::Preferences preferences(folder / "preferences.db");
    for (auto _ : state) {
        auto loaded = bw::RuPurchases::FromJson(Shared().reply, "reply");
        const auto saved = bw::RuPurchases::FromJson(Shared().saved, "saved");
        benchmark::DoNotOptimize(saved.List.data());
        bw::RuPurchaseUtils::SaveCompletedPurchases(preferences, loaded);
    }
}

// The start's step: the server's list with the device's consumed marks carried over, then saved.
void BM_MergeAndSaveOrders(benchmark::State& state) {
    bw::test::TempFolder folder;
    bw::engine::Preferences preferences(folder / "preferences.db");
    for (auto _ : state) {
        auto loaded = bw::RuPurchases::FromJson(Shared().reply, "reply");
        const auto saved = bw::RuPurchases::FromJson(Shared().saved, "saved");
        const auto merged = bw::RuPurchases::MergeServerList(std::move(loaded), saved);
        bw::RuPurchaseUtils::SaveCompletedPurchases(preferences, merged);
    }
}

}  // namespace

BENCHMARK(BM_ReadAndSaveOrders);
BENCHMARK(BM_MergeAndSaveOrders);

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_MergeAndSaveOrders", "BM_ReadAndSaveOrders", 3.0}});
}
