#pragma once

#include <memory>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Tween;
class UiImage;
}  // namespace engine

class ItemInfo;
class ModuleView;
class WorldAnchor;

// The icon of one item a module has just made, over the module: after three seconds it shrinks away over
// three quarters of a second and is gone.
class ItemProducerOverlay final : public engine::Component, public engine::IInjectable {
public:
    static constexpr double ShowDuration = 3.0;
    static constexpr double ShrinkDuration = 0.75;

    engine::Handle<engine::UiImage> icon;
    engine::Handle<WorldAnchor> worldAnchor;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyScale();

    ModuleView* moduleView = nullptr;
    const ItemInfo* info = nullptr;
    float scale = 1;
    std::shared_ptr<engine::Tween> shrink;
};

}  // namespace bw
