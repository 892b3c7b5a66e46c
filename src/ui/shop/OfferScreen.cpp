/*
 * Fills an offer screen from the offer record in its scope and wires its three buttons. Start
 * picks the shop link or the buy button, applies the offer's UI record if one is found, connects
 * the taps, and then lets the derived screen fill its reward. A successful trade or the close
 * button hides the modal, while the shop link opens the shop first. Each injected service may be
 * absent, so its uses are guarded by null tests.
 */
#include "ui/shop/OfferScreen.h"

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "data/economy/OffersModalUIInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/OfferLook.h"
#include "ui/shop/OfferModalInfo.h"
#include "ui/shop/ShopModal.h"
#include "ui/shop/ShopModalOpener.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

void SetActive(engine::Component* component, bool active) {
    if (component) component->Object().SetActive(active);
}

}  // namespace

// Get() may still give no text object, and then the component's own field alone carries the key;
// otherwise both are set so that they agree.
void OfferScreen::SetKey(const engine::Handle<UiLocalizeText>& handle, const std::string& key) {
    UiLocalizeText* text = handle.Get();
    if (!text) return;
    text->id = key;
    if (text->Get()) text->Get()->SetID(key);
}

void OfferScreen::SetColor(const engine::Handle<engine::UiText>& handle, const engine::Color& color) {
    engine::UiText* text = handle.Get();
    if (!text) return;
    text->color = color;
    if (text->Get()) text->Get()->color = color;
}

void OfferScreen::Fields(engine::FieldVisitor& v) {
    v("titleText", titleText);
    v("nameText", nameText);
    v("titleColorText", titleColorText);
    v("nameColorText", nameColorText);
    v("travelButton", travelButton);
    v("tradeButton", tradeButton);
    v("icon", icon);
    v("gradient", gradient);
    v("closeButton", closeButton);
}

void OfferScreen::Inject(engine::Container& container) {
    info = container.TryResolve<OfferModalInfo>();
    uiInfos = container.TryResolve<OffersModalUIInfo>();
    modals = container.TryResolve<IModalsController>();
    modal = container.TryResolve<IModal>();
    shopInfo = container.TryResolve<ShopInfo>();
}

// Null both for an unset handle and for a widget not made yet, so callers must test the result.
TradeButton* OfferScreen::Button() const {
    return tradeButton.Get() ? tradeButton.Get()->Get() : nullptr;
}

void OfferScreen::Start() {
    // The buttons' widgets are made once their objects are active.
    UpdateUI();
    if (ButtonPlus* button = travelButton.Get() ? travelButton.Get()->Get() : nullptr)
        travel = button->OnClick.Connect([this] { OpenShop(); });
    if (ButtonPlus* button = closeButton.Get() ? closeButton.Get()->Get() : nullptr)
        close = button->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    // The result goes through the virtual Hide, so a derived screen can act on the trade before or
    // instead of closing.
    if (TradeButton* button = Button())
        traded =
            button->OnTraded().Subscribe([this](const IMoney* price, bool success) { Hide(price, success); });
    // Runs last, so the override finds uiInfo looked up and the common look already applied.
    UpdateReward();
}

// The handlers capture this, so their connections must not outlast the component.
void OfferScreen::OnDestroy() {
    travel = {};
    traded = {};
    close = {};
}

void OfferScreen::UpdateUI() {
    if (!info) return;
    SetActive(tradeButton.Get(), !info->IsTravel());
    SetActive(travelButton.Get(), info->IsTravel());
    // Stored before ApplyLook is called, so an override can read the member as well as its
    // argument.
    uiInfo = uiInfos ? uiInfos->TryGetInfo(info->OfferName()) : nullptr;
    if (uiInfo) ApplyLook(*uiInfo);
}

void OfferScreen::ApplyLook(const OfferModalUIInfo& look) {
    SetKey(titleText, look.TitleKey());
    SetColor(titleColorText, look.TitleColor());
    SetKey(nameText, look.NameKey());
    SetColor(nameColorText, look.NameColor());
    if (engine::UiImage* image = icon.Get()) image->SetSprite(look.Icon());
    ApplyGradientLook(gradient, look.GradientStyle(), look.IconBackgroundGradient());
}

void OfferScreen::ApplyPrice() const {
    TradeButton* button = Button();
    // The offer's money belongs to its validator, so the button gets a clone of its own. Without a
    // price the button is left untouched.
    if (info && info->Money() && !info->IsTravel() && button) button->SetMoney(info->Money()->Clone());
}

const LotInfo* OfferScreen::OfferLot() const {
    // A dynamic_cast of a null pointer gives null, so an offer without a price and one with
    // another kind of price both end up with no lot.
    const auto* real = info ? dynamic_cast<const MoneyReal*>(info->Money()) : nullptr;
    return real && shopInfo ? shopInfo->TryGet(real->Id()) : nullptr;
}

void OfferScreen::LayOutNow(const engine::Handle<engine::UiElement>& element) {
    engine::UiElement* place = element.Get();
    if (auto* ui = place ? GetWorld().Services().Find<engine::UiRoot>() : nullptr)
        ui->LayOutNow(place->Node());
}

void OfferScreen::Hide(const IMoney*, bool success) {
    // A failed trade leaves the screen open, so the player can try again or close it.
    if (success && modal) modal->Hide();
}

void OfferScreen::OpenShop() {
    if (!info) return;
    if (modals) modals->Show<ShopModal>(ShopArguments(info->Category(), info->PurchaseSource()));
    // Hiding comes last because info is held by the screen's scope and is still read for the
    // shop's arguments.
    if (modal) modal->Hide();
}

}  // namespace bw
