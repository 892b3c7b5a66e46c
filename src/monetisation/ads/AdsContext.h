#pragma once

#include <memory>
#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"
#include "monetisation/ads/AdsController.h"

namespace bw {

// Names the placement of every ad shown while its object lives: it retains a context of its `name` when
// it starts and releases it one frame after it is destroyed, so that an ad asked for by the closing
// screen itself still reports that screen. A blank name retains nothing.
class AdsContext final : public engine::Component, public engine::IInjectable {
public:
    std::string name;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override { v("name", name); }

    const AdsController::Context* Retained() const { return context.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    AdsController* ads = nullptr;
    engine::LifetimeRef adsLife;
    std::shared_ptr<AdsController::Context> context;
};

}  // namespace bw
