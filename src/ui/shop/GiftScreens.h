#pragma once

#include <string>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "logic/economy/Gift.h"

namespace bw {

namespace engine {
class Container;
class UiText;
}  // namespace engine

class GiftController;
class IModalsController;

// Places the gift's sign over the scene object that carries the anchor tag: the sign is made from its
// template through a scope that gives it the gift, and follows that object on the screen.
class GiftOverlay final : public engine::Component, public engine::IInjectable {
public:
    std::string giftAnchorTag;
    engine::TemplateRef giftUITemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    engine::SceneObject* FindAnchor() const;

    engine::Container* container = nullptr;
    GiftController* giftController = nullptr;
};

// Shows its object exactly while a gift is offered (not pending).
class GiftViewElement final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { changed = {}; }

private:
    GiftController* giftController = nullptr;
    engine::Subscription changed;
};

// A tap on the gift's sign asks for the gift; a pending gift ignores it.
class GiftUIOpener final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { click = {}; }

private:
    GiftController* giftController = nullptr;
    engine::Subscription click;
};

// Opens the gift's screen when the gift is asked for; the screen goes with this component.
class GiftUI final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;
    void ShowGift(const Gift& gift);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    GiftController* giftController = nullptr;
    IModalsController* modals = nullptr;
    engine::Handle<engine::SceneObject> modal;
    engine::Subscription changed;
};

}  // namespace bw
