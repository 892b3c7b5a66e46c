#pragma once

#include <string>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

class BattlesController;

// The lesson "battle_during", never recorded: a pass per riot, which shows the battle frame from shortly
// after the riot starts until it is decided (or the pass ends otherwise) and then waits for the next one.
class BattleDuring final : public Scenario {
public:
    engine::TemplateRef battleFrameTemplate;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "battle_during"; }
    bool IsFinishable() const override { return false; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    // The frame shown now; nullptr while none is.
    engine::SceneObject* BattleFrame() const { return battleFrame.Get(); }

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    BattlesController* battles = nullptr;
    // The pass's riot is decided. Told by the riot as it happens: a decided riot ends and may be gone
    // before the pass looks at it.
    bool hasOutcome = false;
    engine::Subscription outcome;
    engine::Handle<engine::SceneObject> battleFrame;
};

}  // namespace bw
