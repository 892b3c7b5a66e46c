#pragma once

#include <map>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "ui/clinic/item_overlays/OverlayScopes.h"

namespace bw {

class CartId;
class CartsController;
class CartsInfo;
class CartsView;
class CartOverlay;
struct CartInfo;
class LocationController;
class ScheduleController;

// A fill counter over each supply cart of the location while one of the cart's jobs runs; a cart whose
// view or controller is missing gets none. Redrawn whenever a job starts or ends and a cart view comes.
class CartOverlays final : public engine::Component, public engine::IInjectable {
public:
    engine::TemplateRef overlayTemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The overlay of the cart; none while it has none.
    CartOverlay* Find(const CartId* cart);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateOverlays();
    bool IsShowTime(const CartInfo& cart) const;
    void ShowOverlay(const CartInfo& cart);
    void HideOverlay(const CartInfo& cart);

    engine::Container* container = nullptr;
    ScheduleController* schedule = nullptr;
    LocationController* location = nullptr;
    CartsController* carts = nullptr;
    CartsView* cartsView = nullptr;
    const CartsInfo* cartsInfo = nullptr;
    std::map<const CartId*, ShownOverlay> cartOverlays;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
