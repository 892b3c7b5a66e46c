#pragma once

#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "ui/clinic/item_overlays/OverlayScopes.h"

namespace bw {

class ItemId;
class ItemProducer;
class ItemsInfo;
class LocationView;

// Over every module of the scene that makes items, a short-lived icon of each item it has just made; two
// items in a row give two icons.
class ItemProducerOverlays final : public engine::Component, public engine::IInjectable {
public:
    engine::TemplateRef overlayTemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The icons showing now.
    size_t ShownCount();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Produced(ItemProducer& producer, const ItemId* item);
    void ForgetGone();

    engine::Container* container = nullptr;
    LocationView* locationView = nullptr;
    const ItemsInfo* itemsInfo = nullptr;
    std::vector<engine::Subscription> produced;
    std::vector<ShownOverlay> overlays;
};

}  // namespace bw
