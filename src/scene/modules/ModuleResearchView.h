#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/ITapHandler.h"
#include "foundation/Event.h"

namespace bw {

class IResearchInfo;
class LocalizeWorldText;
class ResearchableModule;
class ResearchesController;

// The research sign over a module that waits for its research: it names the module, hides its labels
// while the research runs, and tells its researchable module when it is tapped.
class ModuleResearchView final : public engine::Component,
                                 public engine::IInjectable,
                                 public engine::ITapHandler {
public:
    // Euler angles in degrees.
    glm::vec3 worldRotation{0.0f};
    engine::Handle<engine::SceneObject> labelsUI;
    // May be none.
    engine::Handle<LocalizeWorldText> label;
    // The box around the sign's object that takes taps, in its own units.
    glm::vec3 tapSize{1.0f, 1.0f, 1.0f};

    Event<> OnLockViewInteract;

    engine::Bounds TapBounds() const override;
    void OnTap() override { OnLockViewInteract.Raise(); }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStarted(const IResearchInfo& research);

    ResearchesController* researches = nullptr;
    ResearchableModule* researchableModule = nullptr;
    engine::Subscription started;
    engine::Subscription tapping;
};

}  // namespace bw
