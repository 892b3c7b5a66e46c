#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class IAction;
class IActionWithProgress;
class IParam;
class ParamId;
class RecoveryInfo;
class UnitOverlayElement;
class UnitView;
class Usage;

// What a unit's overlay shows while the unit is busy: the bars of the params its current use changes,
// else the progress ring of its action (one ring per group of users of a shared module), the warning while
// it waits for a shared module's use to start or follows another unit, and the waiting sign while its
// shared use has begun but not progressed or its follower is far behind.
class BusyOverlay final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UnitOverlayElement> waitingUI;
    engine::Handle<UnitOverlayElement> warningUI;
    engine::Handle<UnitOverlayElement> progressUI;
    engine::Handle<UnitOverlayElement> generatorsUI;
    engine::Handle<engine::UiImage> fill;
    engine::Handle<engine::UiElement> generatorsPlace;
    engine::TemplateRef generatorTemplate;

    BusyOverlay();
    ~BusyOverlay() override;

    size_t GeneratorsCount() const { return paramGenerators.size(); }
    void UpdateState();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Bar {
        engine::Handle<engine::SceneObject> object;
        std::unique_ptr<engine::Container> scope;
    };

    void AddGenerator(const ParamId* id, IParam& generator);
    void RemoveGenerator(const ParamId* id);
    void SetAction(IAction* action);
    void UpdateProgress(float progress);
    bool ShowsRing() const;
    static void SetVisible(const engine::Handle<UnitOverlayElement>& element, bool visible);

    engine::Container* container = nullptr;
    const RecoveryInfo* recoveryInfo = nullptr;
    engine::Handle<UnitView> unitView;
    std::map<const ParamId*, Bar> paramGenerators;
    // The body's current action, held weakly: the body disposes of it.
    std::weak_ptr<IAction> action;
    IActionWithProgress* actionWithProgress = nullptr;
    Usage* usage = nullptr;
    std::vector<engine::Subscription> actionListeners;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
