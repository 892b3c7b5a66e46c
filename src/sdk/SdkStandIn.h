#pragma once

#include "engine/objects/Component.h"
#include "foundation/Event.h"
#include "sdk/IKorvenit.h"
#include "sdk/KorvenitLocator.h"

namespace bw {

// Stands in for the maker's SDK object of the first scene until the SDK's own start-up is built: it
// becomes the facade of KorvenitLocator when it wakes and reports the SDK initialized at its first update.
class SdkStandIn final : public engine::Component, public IKorvenit {
public:
    Event<>& OnSdkInited() override { return sdkInited; }
    bool IsSdkInited() const override { return inited; }

protected:
    void Awake() override { KorvenitLocator::Register(*this); }
    void Update() override;
    void OnDestroy() override { KorvenitLocator::Unregister(*this); }

private:
    Event<> sdkInited;
    bool inited = false;
};

}  // namespace bw
