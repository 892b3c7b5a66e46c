#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Handle.h"
#include "ui/widgets/Badge.h"

namespace bw {

namespace engine {
class UiButton;
}

class SkinsController;

// The badge of the skins' button: raised by a skin unlocked while it exists, cleared by a selection or a
// tap on the button. Nothing of it is saved, so a skin unlocked while no badge existed is not announced.
class UnlockSkinBadge final : public Badge, public engine::IInjectable {
public:
    engine::Handle<engine::UiButton> button;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SkinsController* skins = nullptr;
    engine::Subscription unlocked;
    engine::Subscription selected;
    engine::Subscription click;
};

}  // namespace bw
