#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "minigame/params/RecordParams.h"

namespace bw {
class ParamAccumulator;
class ParamId;
class ParamsInfo;
}  // namespace bw

namespace bw::minigame {

class InteractableId;
class InteractableInfo;

// An object of a level that the player opens by using it (a chest): its strength param says how much use
// opens it; `progress` is the part left (1 untouched, 0 or below opened). An object whose record names a
// param the table lacks, or that has no strength, is logged as it starts and cannot be used.
class InteractableView final : public engine::Component, public engine::IInjectable, public RecordParams {
public:
    const InteractableId* id = nullptr;
    bool isRequiredOverlay = false;
    glm::vec3 overlayAnchorOffset{0, 1, 0};
    const ParamId* strengthId = nullptr;

    InteractableView();
    ~InteractableView() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const InteractableId* Id() const { return id; }
    bool IsRequiredOverlay() const { return isRequiredOverlay; }
    glm::vec3 OverlayAnchorOffset() const { return overlayAnchorOffset; }
    ReactiveValue<bool>& IsComplete() { return isComplete; }
    ReactiveValue<double>& Progress() { return progress; }
    // Started with its strength: the player may use it.
    bool IsUsable() const { return strength != nullptr; }

    // Lowers the strength left by `points`; opens the object once none is left.
    void Interact(double points);

    Event<> OnInteractEvent;
    Event<> OnCompleteEvent;

protected:
    void Start() override;

private:
    const InteractableInfo* info = nullptr;
    ReactiveValue<bool> isComplete{false};
    ReactiveValue<double> progress{0.0};
    IParam* strength = nullptr;
    double repair = 0;
};

}  // namespace bw::minigame
