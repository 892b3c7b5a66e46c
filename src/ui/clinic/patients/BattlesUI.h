#pragma once

#include <map>
#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class BattlesController;
class GroupsBattleController;
class IBattleController;
class IModalsController;

// Opens the outcome screen of every riot it saw start, once the riot has its outcome. The battles live in
// the location's scope, longer than the screens: every listener it adds ends with it, so a riot that ends
// after a switch of location calls nothing that is gone.
class BattlesUI final : public engine::Component, public engine::IInjectable {
public:
    BattlesUI();
    ~BattlesUI() override;

    void ShowStartBattle(IBattleController& battle);
    void ShowFinishBattle(IBattleController& battle);
    size_t WatchedCount() const { return watched.size(); }

    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Watch {
        std::shared_ptr<GroupsBattleController> battle;
        engine::Subscription outcome;
    };

    IModalsController* modals = nullptr;
    BattlesController* battles = nullptr;
    std::map<const IBattleController*, Watch> watched;
    engine::Subscription started;
};

}  // namespace bw
