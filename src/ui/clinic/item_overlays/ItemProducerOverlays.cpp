/*
 * Turns each item event from a producing module into a new icon over that module. Start subscribes
 * to every producer of the location, and Produced looks up the item and the module's view and
 * creates the overlay in a scope holding both. The icons remove themselves, so the list here only
 * tracks them and is tidied by ForgetGone.
 */
#include "ui/clinic/item_overlays/ItemProducerOverlays.h"

#include <algorithm>

#include "data/supplies/ItemsInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/ItemProducer.h"

namespace bw {

void ItemProducerOverlays::Fields(engine::FieldVisitor& v) {
    v("overlayTemplate", overlayTemplate);
}

void ItemProducerOverlays::Inject(engine::Container& scope) {
    container = &scope;
    locationView = scope.TryResolve<LocationView>();
    itemsInfo = scope.TryResolve<ItemsInfo>();
}

void ItemProducerOverlays::Start() {
    // Without a template or a location view nothing is subscribed, so Produced is never called.
    if (!overlayTemplate || !locationView) return;
    for (ItemProducer* producer : locationView->GetInteractableModules<ItemProducer>()) {
        // The event carries only the item, so the listener captures its producer to know which
        // module made it.
        produced.push_back(producer->OnItemProduced.Subscribe(
            Listener<const ItemId*>(ListenerKey::Of<&ItemProducerOverlays::Produced>(this), Life(),
                                    [this, producer](const ItemId* item) { Produced(*producer, item); })));
    }
}

void ItemProducerOverlays::OnDestroy() {
    produced.clear();
    overlays.clear();
}

void ItemProducerOverlays::Produced(ItemProducer& producer, const ItemId* item) {
    // Icons end without telling this list; tidying at each new item keeps old records from piling
    // up.
    ForgetGone();
    const LocationController* location = locationView ? locationView->Location() : nullptr;
    const ItemInfo* info = nullptr;
    // The item is looked up under the current location, and one not found there gets no icon.
    if (!itemsInfo || !location || !itemsInfo->TryGet(location->Id(), item, info) || !info) return;
    // Gives null both for a producer with no view and for a view of another kind.
    auto* view = dynamic_cast<ModuleView*>(producer.View());
    if (!view) return;
    ShownOverlay shown = CreateOverlay(*this, container, overlayTemplate, "Item",
                                       [view, info](engine::ContainerBuilder& builder) {
                                           builder.RegisterInstance(*view);
                                           // The const is cast away only for the registration; the
                                           // overlay keeps the item as a pointer to const.
                                           builder.RegisterInstance(const_cast<ItemInfo&>(*info));
                                       });
    if (!shown.IsGone()) overlays.push_back(std::move(shown));
}

void ItemProducerOverlays::ForgetGone() {
    std::erase_if(overlays, [](const ShownOverlay& shown) { return shown.IsGone(); });
}

// Tidies first, as the list may still hold icons that have since gone, which is why the method is
// not const.
size_t ItemProducerOverlays::ShownCount() {
    ForgetGone();
    return overlays.size();
}

}  // namespace bw
