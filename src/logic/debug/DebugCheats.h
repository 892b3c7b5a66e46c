#pragma once

#include "engine/di/IStartable.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {
class Container;
class FrameLoop;
}  // namespace bw::engine

namespace bw {

class KorvenitGameplayTestSuite;
class Storage;
class TradeController;

// The cheat tabs of development builds: money, game speed, saving and the SDK's state, added to the debug
// panel when the controller scope starts. A button pressed after the scope has ended does nothing.
class DebugCheats final : public engine::IStartable {
public:
    // The row in the controller scope: after every controller it uses.
    static constexpr int Row = 1000;
    static constexpr double SoftMoneyGift = 1000;
    static constexpr int HardMoneyGift = 100;

    explicit DebugCheats(engine::Container& container);

    void Start() override;

private:
    void AddMoneyTab(KorvenitGameplayTestSuite& suite);
    void AddTimeTab(KorvenitGameplayTestSuite& suite);
    void AddSavesTab(KorvenitGameplayTestSuite& suite);
    static void AddSdkTab(KorvenitGameplayTestSuite& suite);
    // Runs `action` while this object lives.
    template <class F>
    auto WhileAlive(F action) {
        return [alive = life.Ref(), action] {
            if (alive.IsAlive()) action();
        };
    }

    TradeController& trade;
    Storage& storage;
    engine::FrameLoop& loop;
    engine::Lifetime life;
};

}  // namespace bw
