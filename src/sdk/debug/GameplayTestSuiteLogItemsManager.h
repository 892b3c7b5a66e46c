#pragma once

#include <vector>

#include "sdk/PoolManager.h"
#include "sdk/debug/GameplayTestSuiteLogItemView.h"

namespace bw {

// The console's lines: views lent by a pool made with objectsCount views up front, and the list of the
// ones shown, oldest first.
class GameplayTestSuiteLogItemsManager {
public:
    explicit GameplayTestSuiteLogItemsManager(int objectsCount);

    // A pooled line showing `message`, added below the others.
    GameplayTestSuiteLogItemView& Show(const LogMessage& message);
    // Returns every shown line to the pool.
    void HideAll();

    const std::vector<GameplayTestSuiteLogItemView*>& Shown() const { return shown; }
    int PooledCount() const { return pool.CountObjects(); }

private:
    FastPool::PoolManager<GameplayTestSuiteLogItemView> pool;
    std::vector<GameplayTestSuiteLogItemView*> shown;
};

}  // namespace bw
