#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class FieldVisitor;
class SceneObject;
class UiText;
}  // namespace engine

class BonusesController;
class ShopInfo;
class TradeButton;
class UiTradeButton;
struct LotInfo;

// A text slot of a lot's tile; its parent object is shown once the slot gets a text.
struct SingleRewardLabel {
    engine::Handle<engine::SceneObject> parent;
    engine::Handle<engine::UiText> description;

    void SetText(const std::string& text) const;
    void Fields(engine::FieldVisitor& v);
};

// A title-and-description slot of a lot's tile or an offer's screen; its parent object is shown once the
// slot gets its texts.
struct DoubleRewardLabel {
    engine::Handle<engine::SceneObject> parent;
    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiText> description;

    void SetText(const std::string& titleText, const std::string& descriptionText) const;
    void Fields(engine::FieldVisitor& v);
};

// A tile of the shop that sells one store product: its trade button's real-money price names the product,
// whose lot (ShopInfo) tells what the tile shows. It redraws after each trade and bonus activation; a tile
// without a lot shows no texts.
class LotUI : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiTradeButton> tradeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The product of the trade button's price when it is a real-money price; empty otherwise.
    std::string ProductId() const;
    const LotInfo* Lot() const { return lotInfo; }
    TradeButton* Button() const;

    virtual void UpdateUI();

protected:
    void Start() override;
    void OnDestroy() override;

    BonusesController* bonuses = nullptr;
    const ShopInfo* shopInfo = nullptr;
    const LotInfo* lotInfo = nullptr;

private:
    engine::Subscription traded;
    engine::Subscription activated;
};

// A tile of a crystal pack: each label shows the title of one simple reward of the lot, in order.
class CrystalLotUI final : public LotUI {
public:
    std::vector<SingleRewardLabel> rewardLabels;

    void Fields(engine::FieldVisitor& v) override;
    void UpdateUI() override;
};

// A tile of a manager lot: the description of the lot's whole reward, and a label per simple reward with
// its bonus text, in the label's colour where one is set (a fully clear black counts as none).
class ManagerLotUI final : public LotUI {
public:
    engine::Handle<engine::UiText> descriptionLabel;
    std::vector<SingleRewardLabel> rewardLabels;
    std::vector<engine::Color> bonusSpriteColor;

    void Fields(engine::FieldVisitor& v) override;
    void UpdateUI() override;
};

// A tile of a bundle offer: a label per simple reward of the lot, its title in `titleColor` and its bonus
// text in `iconColor`; a money bonus is left out (the bundle's price tells of it).
class OfferLotUI final : public LotUI {
public:
    engine::Color titleColor = engine::Color::White();
    engine::Color iconColor = engine::Color::White();
    std::vector<DoubleRewardLabel> rewardLabels;

    void Fields(engine::FieldVisitor& v) override;
    void UpdateUI() override;
};

}  // namespace bw
