#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class UiButtonPlus;

// The screen of the special units collection: the panel is on it, its close button hides it.
class UnitsSpecialModal final : public engine::Component {
public:
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription closeClick;
};

}  // namespace bw
