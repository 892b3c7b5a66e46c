/*
 * Registers this folder's overlay components with the type registry, each with Component as its
 * base.
 */
#include "ui/clinic/item_overlays/ItemOverlaysTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/item_overlays/CartOverlay.h"
#include "ui/clinic/item_overlays/CartOverlays.h"
#include "ui/clinic/item_overlays/IsolatorOverlay.h"
#include "ui/clinic/item_overlays/ItemProducerOverlay.h"
#include "ui/clinic/item_overlays/ItemProducerOverlays.h"

namespace bw::ItemOverlaysTypes {

// The strings are the names content refers to, independent of the C++ class names. Renaming a
// class leaves content working, but changing a string cuts off the content that uses it.
void Register(engine::TypeRegistry& registry) {
    registry.Register<ItemProducerOverlays>("Game.UI.Clinic.ItemProducerOverlays").Base<engine::Component>();
    registry.Register<ItemProducerOverlay>("Game.UI.Clinic.ItemProducerOverlay").Base<engine::Component>();
    registry.Register<IsolatorOverlay>("Game.UI.Clinic.IsolatorOverlay").Base<engine::Component>();
    registry.Register<CartOverlays>("Game.UI.Clinic.CartOverlays").Base<engine::Component>();
    registry.Register<CartOverlay>("Game.UI.Clinic.CartOverlay").Base<engine::Component>();
}

}  // namespace bw::ItemOverlaysTypes
