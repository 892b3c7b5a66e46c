#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "minigame/bars/BarPop.h"

namespace bw {
class UiSlider;
class WorldAnchor;
namespace engine {
class UiImage;
}
}  // namespace bw

namespace bw::minigame {

class UnitView;

// The health bar over a unit, in the unit's colour: full at the unit's health, hidden while its health is
// at 0 or below.
class UnitOverlay final : public engine::Component, public engine::IInjectable {
public:
    float unitScaleCameraSize = 0.5f;
    engine::Handle<UiSlider> healthSlider;
    engine::Handle<engine::UiImage> progressImage;
    float sizeKoef = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnHealth(double value);

    engine::Handle<UnitView> unitView;
    engine::Handle<WorldAnchor> anchor;
    BarPop pop;
    glm::vec3 initialOffset{0, 0, 0};
    engine::Subscription health;
};

}  // namespace bw::minigame
