#include "ui/shop/ShopModal.h"

#include <string>

#include "core/messages/IMessageConsumer.h"
#include "core/rewards/ComplexRewardInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiScrollRect.h"
#include "framework/scene_tools/ScrollRectExtension.h"
#include "logic/analytics/IAnalyticsController.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/PurchaseModal.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void ShopModal::Category::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("button", button);
    v("content", content);
}

void ShopModal::SeparatorCategory::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("separators", separators);
}

void ShopModal::SeparatorCategory::Show() const {
    for (const auto& separator : separators) {
        if (engine::SceneObject* object = separator.Get()) object->SetActive(true);
    }
}

void ShopModal::SeparatorCategory::Hide() const {
    for (const auto& separator : separators) {
        if (engine::SceneObject* object = separator.Get()) object->SetActive(false);
    }
}

void ShopModal::Fields(engine::FieldVisitor& v) {
    v("scrollRect", scrollRect);
    v("scrollDuration", scrollDuration);
    v("categories", categories);
    v("separatorCategories", separatorCategories);
    v("closeButton", closeButton);
}

void ShopModal::Inject(engine::Container& container) {
    if (auto category = container.TryResolve<StoreCategory>()) categoryToScroll = *category;
    rewardsConsumer = container.TryResolve<IMessageConsumer<RewardMessage>>();
    modals = container.TryResolve<IModalsController>();
    analytics = container.TryResolve<IAnalyticsController>();
}

void ShopModal::Start() {
    engine::ScrollRect* view = scrollRect.Get() ? scrollRect.Get()->Get() : nullptr;
    for (const Category& entry : categories) {
        ButtonPlus* button = entry.button.Get() ? entry.button.Get()->Get() : nullptr;
        if (!button) continue;
        // The tab scrolls to its section, shows its dividers and reports its page: one report per tap, as
        // the sections the scroll passes report nothing while it runs.
        subscriptions.push_back(button->OnClick.Connect([this, &entry] {
            isSelectCategoryForButtonClick = true;
            ScrollTo(entry.content.Get());
            UpdateSeparatorView(entry.id);
            SelectCategoryAnalytic(entry.id);
        }));
        if (view) {
            subscriptions.push_back(
                view->OnValueChanged.Connect([this, &entry](glm::vec2) { CheckCurrent(entry); }));
        }
    }
    if (ButtonPlus* close = closeButton.Get() ? closeButton.Get()->Get() : nullptr) {
        subscriptions.push_back(close->OnClick.Connect([this] {
            if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
        }));
    }
    SelectCategoryAnalytic(categoryToScroll);
    if (GetRectForCategory(categoryToScroll)) ScrollToAsync(categoryToScroll).Forget();
    if (rewardsConsumer)
        rewardsConsumer->Listen(MessageConsume<RewardMessage>::Of<&ShopModal::ReceiveReward>(*this));
}

void ShopModal::OnDestroy() {
    life.Cancel();
    if (scroll && scroll->IsActive()) scroll->Kill();
    subscriptions.clear();
}

engine::Task<> ShopModal::ScrollToAsync(StoreCategory category) {
    // The sections have their places after the layout passes of the first frames.
    const bool waited = co_await engine::Frames(2, life.Token()).NoThrow();
    if (!waited) co_return;
    ScrollTo(GetRectForCategory(category));
}

engine::Task<> ShopModal::ReleaseAfterLayoutAsync() {
    // Awaited into a variable: GCC 12 does not keep an awaiter inside a condition alive across the wait.
    const bool waited = co_await engine::NextFrame(life.Token()).NoThrow();
    if (waited) isSelectCategoryForButtonClick = false;
}

void ShopModal::ScrollTo(StoreCategory category) {
    if (const engine::UiElement* section = GetRectForCategory(category)) ScrollTo(section);
}

void ShopModal::ScrollTo(const engine::UiElement* section) {
    engine::ScrollRect* view = scrollRect.Get() ? scrollRect.Get()->Get() : nullptr;
    if (!section || !view) return;
    const float target = ScrollRectExtension::GetElementNormalizePosition(
        *view, const_cast<engine::UiElement*>(section)->Node());
    if (scroll && scroll->IsActive()) scroll->Kill();
    // Looked up at each scroll: the world's tween player may be gone before the screen.
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!tweens) {
        // Without a tween player (no window) the view jumps there.
        view->SetVerticalNormalizedPosition(target);
        isSelectCategoryForButtonClick = false;
        return;
    }
    auto tween = tweens->To<float>([view] { return view->NormalizedPosition().y; },
                                   [view](float y) { view->SetVerticalNormalizedPosition(y); }, target,
                                   scrollDuration);
    tween->SetLink(view->Node().Life());
    // The view takes its last position in the layout pass after the tween's last step: the sections it
    // passed on the way are checked again only after that.
    tween->OnComplete([this, alive = Life()] {
        if (alive.IsAlive()) ReleaseAfterLayoutAsync().Forget();
    });
    scroll = tween;
}

const engine::UiElement* ShopModal::GetRectForCategory(StoreCategory category) const {
    for (const Category& entry : categories) {
        if (entry.id == category) return entry.content.Get();
    }
    return nullptr;
}

void ShopModal::CheckCurrent(const Category& entry) {
    if (isSelectCategoryForButtonClick) return;
    engine::ScrollRect* view = scrollRect.Get() ? scrollRect.Get()->Get() : nullptr;
    engine::UiElement* section = entry.content.Get();
    ButtonPlus* button = entry.button.Get() ? entry.button.Get()->Get() : nullptr;
    if (!view || !section || !button) return;
    const engine::UiNode& viewport = view->viewport ? *view->viewport : view->Node();
    // The section's edges over the viewport's bottom edge (y up), against a line a third of the viewport
    // down from its top: the section across that line is the current one, and its tab cannot be tapped.
    const engine::RectF sectionRect = section->Node().WorldRect();
    const engine::RectF viewRect = viewport.WorldRect();
    const float lower = sectionRect.Min().y - viewRect.Min().y;
    const float upper = sectionRect.Max().y - viewRect.Min().y;
    const float line = viewRect.Size().y / 1.5f;
    const bool spans = lower <= line && line <= upper;
    button->interactable = !spans;
    if (spans) UpdateSeparatorView(entry.id);
}

void ShopModal::UpdateSeparatorView(StoreCategory id) {
    if (id == StoreCategory::Offline || id == StoreCategory::Financial || id == previousCategory) return;
    for (const SeparatorCategory& separator : separatorCategories) separator.Show();
    for (const SeparatorCategory& separator : separatorCategories) {
        if (separator.id != id) continue;
        separator.Hide();
        previousCategory = id;
        if (!isSelectCategoryForButtonClick) SelectCategoryAnalytic(id);
        return;
    }
}

void ShopModal::SelectCategoryAnalytic(StoreCategory category) {
    const std::string page(PageName(category));
    if (IsBlank(page) || !analytics) return;
    analytics->LogEventFirebase("Shop_Open", {{"Page", JsonValue(page)}});
}

bool ShopModal::ReceiveReward(const RewardMessage& message) {
    const IRewardInfo* info = message.Info.get();
    if (!info || dynamic_cast<const ComplexRewardInfo*>(info) || IsBlank(info->GetTitle())) return false;
    if (modals) modals->Show<PurchaseModal>({ModalArgument::Share<IRewardInfo>(message.Info)});
    return false;
}

}  // namespace bw
