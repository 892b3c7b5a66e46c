#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class ConstructableModule;
class ModuleController;
class UiLocalizeText;
class UiSlider;
class WorldAnchor;

// Over a module being built: its name, the time left (shorter while builders work together), the share
// done and whether a builder is at work; it removes itself when the build is done.
class ConstructionOverlay final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<engine::UiText> timerLabel;
    engine::Handle<WorldAnchor> worldAnchor;
    engine::Handle<UiSlider> progressBar;
    engine::Handle<engine::UiImage> sliderBackgoround;
    engine::Handle<engine::UiImage> sliderFill;
    engine::Color builderNotActiveColor = engine::Color::White();
    engine::Color builderActiveColor = engine::Color::White();
    std::string builderNotActiveSprite;
    std::string builderActiveSprite;

    // "d:hh:mm:ss" from a day on, else "hh:mm:ss".
    static std::string FormatRemaining(double seconds);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { subscriptions.clear(); }

private:
    void UpdateTimer(double remaining);
    void ApplyBuilderState();

    ConstructableModule* constructable = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
