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

class UnitOverlay;
class UnitView;
class UnitsView;

// The overlays over the bodies of the scene's units view: one copy of `unitOverlayTemplate` below this
// object for every body there is and every body added later, in a child scope that gives it the body;
// a body about to be removed has its overlay shrink away.
class UnitOverlays final : public engine::Component, public engine::IInjectable {
public:
    engine::TemplateRef unitOverlayTemplate;

    UnitOverlays();
    ~UnitOverlays() override;

    // The overlay of a body, or nullptr.
    UnitOverlay* Find(const UnitView& view) const;
    size_t Count() const { return unitOverlays.size(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Shown {
        engine::Handle<UnitOverlay> overlay;
        // The scope that gives the copy its body, kept while the copy lives.
        std::unique_ptr<engine::Container> scope;
    };

    void ShowOverlay(UnitView& view);
    void HideOverlay(UnitView& view);
    void ForgetGone();

    engine::Container* container = nullptr;
    UnitsView* unitsView = nullptr;
    std::map<const UnitView*, Shown> unitOverlays;
    // The overlays shrinking away, with their scopes.
    std::vector<Shown> hiding;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
