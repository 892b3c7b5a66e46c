/*
 * Lends a pooled view to each shown message and remembers the lent views in order.
 */
#include "sdk/debug/GameplayTestSuiteLogItemsManager.h"

namespace bw {

GameplayTestSuiteLogItemsManager::GameplayTestSuiteLogItemsManager(int objectsCount)
    : pool(objectsCount, [] { return std::make_unique<GameplayTestSuiteLogItemView>(); }) {}

GameplayTestSuiteLogItemView& GameplayTestSuiteLogItemsManager::Show(const LogMessage& message) {
    GameplayTestSuiteLogItemView& view = pool.Pop();
    view.Show(message);
    shown.push_back(&view);
    return view;
}

void GameplayTestSuiteLogItemsManager::HideAll() {
    // The list is what tells which views are lent, so they go back before it is cleared.
    for (GameplayTestSuiteLogItemView* view : shown) pool.Push(*view);
    shown.clear();
}

}  // namespace bw
