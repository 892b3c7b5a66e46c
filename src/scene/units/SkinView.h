#pragma once

#include <vector>

#include "data/economy/SkinInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Renderer;
}
class SkinsController;
class UnitView;

// One additive part of a body (a hat, a sleeve) that a group skin shows with its own picture.
class ViewElement {
public:
    BodyPart part = BodyPart::Head;
    // The renderer whose picture the skin sets; its object takes the element's key as its name.
    engine::Handle<engine::Renderer> meshHolder;
    // The renderer shown or hidden.
    engine::Handle<engine::Renderer> renderer;

    BodyPart Part() const { return part; }
    // Shown exactly when `data` is given and has a picture; none hides it.
    void SetElement(const SkinElementData* data);

    void Fields(engine::FieldVisitor& v);
};

// Dresses the body in the skin the player selected for the unit's group, and again whenever the player
// selects another skin of that group. Without a selected skin the body keeps its look.
class SkinView final : public engine::Component, public engine::IInjectable {
public:
    // The body's main picture.
    engine::Handle<engine::Renderer> skinnedMeshRenderer;
    std::vector<ViewElement> elements;

    const SkinInfo* Skin() const { return skin; }
    void OnSelectedSkin(const SkinInfo& selected);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override { selecting.Reset(); }

private:
    void ApplyGroupSkin();

    UnitView* view = nullptr;
    SkinsController* skins = nullptr;
    const SkinInfo* skin = nullptr;
    engine::Subscription selecting;
};

}  // namespace bw
