#pragma once

#include <string>

#include "engine/di/IStartable.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {
class Container;
}

namespace bw {

class KorvenitGameplayTestSuite;
class Purchaser;
class TradeController;

// The "Store" tab of development builds: a button for every product of the store, which pays its
// real-money price through the trade controller as a shop lot does, and a line of what the player owns, added
// to the debug panel when the controller scope starts. A button pressed after the scope has ended does
// nothing.
class StoreCheats final : public engine::IStartable {
public:
    // The row in the controller scope: after the purchaser's and the other cheats'.
    static constexpr int Row = 1001;
    static constexpr const char* Tab = "Store";

    explicit StoreCheats(engine::Container& container);

    void Start() override;

private:
    template <class F>
    auto WhileAlive(F action) {
        return [alive = life.Ref(), action](auto&&... args) {
            if (alive.IsAlive()) action(args...);
        };
    }
    void Buy(const std::string& id);
    void LogOwned();

    engine::Container& container;
    Purchaser& purchaser;
    TradeController* trade;
    engine::Lifetime life;
};

}  // namespace bw
