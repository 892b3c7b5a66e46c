#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class UiElement;
class UiImage;
class UiText;
}  // namespace engine

class IModal;
class IModalsController;
class IMoney;
class OfferModalInfo;
class OfferModalUIInfo;
class OffersModalUIInfo;
class ShopInfo;
struct LotInfo;
class TradeButton;
class UiButtonPlus;
class UiGradient;
class UiLocalizeText;
class UiTradeButton;

// What the screens of the automatic offers share: the offer's look from its UI record (title, name, icon
// and the gradient behind the icon; the template's look when the offer has none), and either its buy
// button, priced with the offer's money, or the link to the shop at the offer's page.
class OfferScreen : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiLocalizeText> titleText;
    engine::Handle<UiLocalizeText> nameText;
    engine::Handle<engine::UiText> titleColorText;
    engine::Handle<engine::UiText> nameColorText;
    engine::Handle<UiButtonPlus> travelButton;
    engine::Handle<UiTradeButton> tradeButton;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiGradient> gradient;
    // Hides the screen.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const OfferModalInfo* Info() const { return info; }
    TradeButton* Button() const;

    void UpdateUI();
    virtual void UpdateReward() = 0;
    // The trade button's result.
    virtual void Hide(const IMoney* price, bool success);
    // The travel button's tap: the shop at the offer's page, with the offer's purchase source.
    void OpenShop();

protected:
    void Start() override;
    void OnDestroy() override;
    // The screen's own part of the look, once the record is known.
    virtual void ApplyLook(const OfferModalUIInfo& look);
    // Sets the buy button's price to the offer's money, unless the offer links to the shop.
    void ApplyPrice() const;
    // The real-money lot the offer's money buys; none for another price or an unknown product.
    const LotInfo* OfferLot() const;
    static void SetKey(const engine::Handle<UiLocalizeText>& handle, const std::string& key);
    static void SetColor(const engine::Handle<engine::UiText>& handle, const engine::Color& color);
    // Lays out the element's subtree at once, so the filled texts have their places this frame.
    void LayOutNow(const engine::Handle<engine::UiElement>& element);

    // Held by the screen's scope, which lives as long as the screen; the looks are configuration.
    const OfferModalInfo* info = nullptr;
    const OffersModalUIInfo* uiInfos = nullptr;
    IModalsController* modals = nullptr;
    IModal* modal = nullptr;
    const ShopInfo* shopInfo = nullptr;
    // The offer's UI record, once looked up; none keeps the template's look.
    const OfferModalUIInfo* uiInfo = nullptr;

private:
    engine::Subscription travel;
    engine::Subscription traded;
    engine::Subscription close;
};

}  // namespace bw
