#pragma once

#include <vector>

#include "core/rewards/RewardMessage.h"
#include "data/economy/StoreCategory.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace bw {

namespace engine {
class FieldVisitor;
class UiElement;
class UiNode;
class UiScrollRect;
}  // namespace engine

class IAnalyticsController;
class IModalsController;
class UiButtonPlus;
template <class TMessage>
class IMessageConsumer;

// The shop: one section per category in a vertical scroll view, with a row of tabs. It scrolls to the
// category it was opened at two frames after it is shown, reports each category the player looks at
// ("Shop_Open"), and while open shows the purchase screen for every simple, titled reward that passes the
// reward messenger, without taking the message: its deliverer still gets it.
class ShopModal final : public engine::Component, public engine::IInjectable {
public:
    struct Category {
        StoreCategory id = StoreCategory::None;
        engine::Handle<UiButtonPlus> button;
        engine::Handle<engine::UiElement> content;
        void Fields(engine::FieldVisitor& v);
    };
    struct SeparatorCategory {
        StoreCategory id = StoreCategory::None;
        std::vector<engine::Handle<engine::SceneObject>> separators;
        void Fields(engine::FieldVisitor& v);
        void Show() const;
        void Hide() const;
    };

    engine::Handle<engine::UiScrollRect> scrollRect;
    float scrollDuration = 0.3f;
    std::vector<Category> categories;
    std::vector<SeparatorCategory> separatorCategories;
    // Hides the shop.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    StoreCategory CategoryToScroll() const { return categoryToScroll; }
    StoreCategory PreviousCategory() const { return previousCategory; }

    void ScrollTo(StoreCategory category);
    // Nothing for no section.
    void ScrollTo(const engine::UiElement* section);
    const engine::UiElement* GetRectForCategory(StoreCategory category) const;
    void SelectCategoryAnalytic(StoreCategory category);
    // Always false: the message goes on to its deliverer.
    bool ReceiveReward(const RewardMessage& message);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> ScrollToAsync(StoreCategory category);
    engine::Task<> ReleaseAfterLayoutAsync();
    void CheckCurrent(const Category& entry);
    void UpdateSeparatorView(StoreCategory id);

    StoreCategory categoryToScroll = StoreCategory::None;
    StoreCategory previousCategory = StoreCategory::Offers;
    bool isSelectCategoryForButtonClick = false;
    IMessageConsumer<RewardMessage>* rewardsConsumer = nullptr;
    IModalsController* modals = nullptr;
    IAnalyticsController* analytics = nullptr;
    std::shared_ptr<engine::Tween> scroll;
    std::vector<engine::Subscription> subscriptions;
    engine::CancellationSource life;
};

}  // namespace bw
