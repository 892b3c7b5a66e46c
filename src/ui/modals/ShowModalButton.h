#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "framework/infos/SerializableType.h"
#include "ui/modals/ModalsInfo.h"

namespace bw {

class IModalsController;

// A button that opens the screen of a component class chosen in the content, so that the class's show
// reactions run.
class ShowModalButton final : public engine::Component, public engine::IInjectable {
public:
    SerializableType modal;
    engine::AssetRef<ModalsInfo> modalsInfo;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Show();

protected:
    void Start() override;

private:
    IModalsController* modals = nullptr;
    engine::Subscription click;
};

}  // namespace bw
