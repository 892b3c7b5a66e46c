#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tween/Tween.h"

namespace bw {

class UnitOverlayElement;
class UnitView;
class UnitsGroup;
class WorldAnchor;

// The overlay over one unit's body: it follows the body's anchor, pops in when made and shrinks away on
// Hide, scales with the camera's zoom, carries the element of the unit's group, and shows one of its
// element children at a time: the visible one latest in sibling order.
class UnitOverlay final : public engine::Component, public engine::IInjectable {
public:
    struct GroupOverlay {
        const UnitsGroup* group = nullptr;
        engine::TemplateRef overlayTemplate;
        int32_t order = 0;

        const UnitsGroup* Group() const { return group; }
        const engine::Template* OverlayTemplate() const { return overlayTemplate.Get(); }
        int32_t Order() const { return order; }
        void Fields(engine::FieldVisitor& v);
    };

    static constexpr double PopDuration = 0.381966;

    // The camera's orthographic size at which the overlay has its full size.
    float unitScaleCameraSize = 10;
    std::vector<GroupOverlay> groupOverlays;

    UnitOverlay();
    ~UnitOverlay() override;

    // Takes the element children anew; every component that adds or removes one calls it afterwards.
    void UpdateElementsCount();
    // The elements are evaluated again at the end of the frame.
    void SetElementsDirty(bool) { elementsDirty = true; }
    // Shrinks away, then destroys the overlay.
    void Hide();
    UnitView* Unit() const { return unitView.Get(); }
    // The elements in sibling order.
    std::vector<UnitOverlayElement*> Elements() const;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateElements();
    void AddGroupOverlay();
    void ApplyScale();

    engine::Handle<UnitView> unitView;
    engine::Container* container = nullptr;
    WorldAnchor* worldAnchor = nullptr;
    glm::vec2 worldAnchorCanvasOffsetInitial{0, 0};
    std::vector<engine::Handle<UnitOverlayElement>> elements;
    std::vector<engine::Subscription> elementListeners;
    bool elementsDirty = true;
    bool hiding = false;
    // The pop-in and shrink, a factor over the camera's scale.
    float popScale = 0;
    std::shared_ptr<engine::Tween> pop;
};

}  // namespace bw
