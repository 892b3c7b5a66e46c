#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Handle.h"
#include "foundation/FloatRange.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

class CameraController;
class GroupsBattleController;
class LocationView;
class ModuleId;
class ModuleView;
class UnitsDeliveryView;
class UnitsGroup;
class UnitsView;
class UnitView;

// The lesson "battle_win_guests", never recorded: a cutscene for every riot won by its rioters. The
// winners drop what they do and run off through an exit and out of the clinic, the riot's outcome screen
// comes back, then the next guests are brought forward and the camera follows one of them until it starts
// using a room. A double tap on the first part fast-forwards it; on the second it ends the lesson's run.
class BattleWinGuests final : public Scenario {
public:
    const ModuleId* runModuleId = nullptr;
    FloatRange runSpeedRange{3, 4};
    // In the exit's own space: where the runners come from (behind the exit) and where they run.
    glm::vec3 runDirection{0, 0, 0};
    glm::vec3 runDistributionDirection{0, 0, 0};
    engine::AssetRef<engine::RuntimeAnimatorController> animatorController;
    int runAnimationVariantsCount = 1;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "battle_win_guests"; }
    bool IsFinishable() const override { return false; }
    // Also listens to the scope's riots: those running now and every later one.
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    // The side that won the last riot its rioters won, until a pass has sent it away.
    const UnitsGroup* Winners() const { return winners; }

protected:
    void Skip() override;
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    void ListenBattle(GroupsBattleController& battle);
    // The winner drops its own behaviours and takes the running animation.
    void TakeOver(UnitView& winner);
    // The run to the destination, after which the winner leaves the clinic silently.
    engine::Task<> RunAsync(engine::Handle<UnitView> runner, glm::vec3 destination,
                            engine::CancellationToken token);
    engine::Task<> FollowNewGuestAsync(ModuleView* exit, engine::CancellationToken token);
    void ShowScreens(bool active);

    engine::Handle<CameraController> camera;
    engine::Handle<LocationView> locationView;
    engine::Handle<UnitsView> unitsView;
    engine::Handle<UnitsDeliveryView> delivery;
    std::vector<engine::Subscription> listening;
    const UnitsGroup* winners = nullptr;
    // The bodies the pass sent off; the clean-up sends away those still here, and only those: the guests
    // the cutscene brings belong to the winners' group too.
    std::vector<engine::Handle<UnitView>> runners;
    bool runnersChosen = false;
};

}  // namespace bw
