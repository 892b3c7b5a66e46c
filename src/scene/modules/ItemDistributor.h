#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/supplies/CartId.h"
#include "data/supplies/FoodInfo.h"
#include "data/supplies/ItemId.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "logic/supplies/IItemsContainer.h"

namespace bw {

class CartController;
class CartsController;
class GameMessage;
class IAction;
class IInteractable;
class ScheduleController;
class UnitsGroup;
template <class TMessage>
class IMessageSender;

// Hands items from supply carts to the units of one group acting on the interactable beside it: a unit
// whose action there stops being active receives one item of the kind its cart held when the action
// started, and the cart gives one up while it still holds one.
class ItemDistributor : public engine::Component, public engine::IInjectable {
public:
    const UnitsGroup* targetUnitsGroup = nullptr;
    std::vector<const CartId*> sourceCartIds;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The first kind the container holds; none when it holds nothing.
    virtual const ItemId* ChooseItem(const IItemsContainer& container) const;
    // The first of the ids, in order, that names a cart of the location, is a source of this distributor
    // and is not empty.
    virtual bool TryChooseCart(std::span<const CartId* const> ids, CartController*& cart);

private:
    struct Watched {
        std::weak_ptr<IAction> action;
        engine::Subscription active;
    };

    void Serve(IAction& action);

    IInteractable* interactable = nullptr;
    CartsController* carts = nullptr;
    engine::Subscription starts;
    std::vector<Watched> watched;
    std::set<const CartId*> warned;
};

// The food counter: gives out food only, and tells the player once per meal time that the carts ran out.
class FoodDistributor final : public ItemDistributor {
public:
    engine::AssetRef<FoodInfo> info;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;
    const ItemId* ChooseItem(const IItemsContainer& container) const override;
    bool TryChooseCart(std::span<const CartId* const> ids, CartController*& cart) override;

private:
    const FoodInfo* Food() const { return info ? info.Get() : scopeInfo; }

    const FoodInfo* scopeInfo = nullptr;
    IMessageSender<GameMessage>* messages = nullptr;
    ScheduleController* schedule = nullptr;
    engine::Subscription jobFinished;
    bool shown = false;
};

}  // namespace bw
