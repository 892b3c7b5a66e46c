#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"

namespace bw {

namespace engine {
class UiText;
}

class IResearchInfo;
class ModuleView;
class TimeController;
class UiLocalizeText;
class UiSlider;
class WorldAnchor;

// Over a module whose area research runs: the module's name, the time left and a bar; it removes itself
// when the research ends, or at once when its timer is gone.
class ResearchOverlay final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<WorldAnchor> worldAnchor;
    engine::Handle<UiLocalizeText> label;
    engine::Handle<engine::UiText> progressLabel;
    engine::Handle<UiSlider> progressSlider;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowProgress(engine::TimeSpan remaining);
    void Remove();

    TimeController* time = nullptr;
    ModuleView* moduleView = nullptr;
    const IResearchInfo* researchInfo = nullptr;
    engine::LifetimeRef servicesLife;
    bool listening = false;
};

}  // namespace bw
