/*
 * Builds the collection of skins block by block and opens a skin's own screen when its card is
 * tapped. Start launches CreateGroupsAsync without waiting for it; the build pauses between
 * groups, so it can still be under way when the screen is destroyed, and the token from `life`
 * ends it then. The blocks, card scopes and subscriptions it makes are kept in members, which
 * OnDestroy releases.
 */
#include "ui/shop/SkinsModal.h"

#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsController.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/SkinCardUI.h"
#include "ui/shop/SkinModal.h"
#include "ui/shop/SkinsGroupUI.h"

namespace bw {

void SkinGroupLocalizeInfo::Fields(engine::FieldVisitor& v) {
    v("group", group);
    v("bonusKey", bonusKey);
}

void SkinsModal::Fields(engine::FieldVisitor& v) {
    v("groupUI", groupUI);
    v("skinCardUI", skinCardUI);
    v("content", content);
    v("localizeInfos", localizeInfos);
    v("closeButton", closeButton);
}

void SkinsModal::Inject(engine::Container& scope) {
    container = &scope;
    skins = scope.TryResolve<SkinsController>();
    modals = scope.TryResolve<IModalsController>();
    modal = scope.TryResolve<IModal>();
}

void SkinsModal::Start() {
    if (ButtonPlus* button = closeButton.Get() ? closeButton.Get()->Get() : nullptr)
        subscriptions.push_back(button->OnClick.Connect([this] {
            if (modal) modal->Hide();
        }));
    // CreateGroupsAsync uses these five without checking them again.
    if (skins && container && content && groupUI && skinCardUI) CreateGroupsAsync().Forget();
}

void SkinsModal::OnDestroy() {
    // Cancelled first, so a build waiting for the end of a frame does not go on to fill the lists
    // emptied below.
    life.Cancel();
    subscriptions.clear();
    // The blocks are given up before the scopes their cards were injected from.
    for (SkinsGroupUI* view : views) GetWorld().Destroy(view->Object());
    views.clear();
    cardScopes.clear();
}

std::string SkinsModal::GetGroupBonusLocalizeKey(const UnitsGroup* group) const {
    // The first entry for a group wins. The empty result for a group without one makes
    // SkinsGroupUI::Init leave the bonus line alone.
    for (const SkinGroupLocalizeInfo& entry : localizeInfos) {
        if (entry.Group() == group) return entry.BonusKey();
    }
    return {};
}

void SkinsModal::OpenSkinView(const SkinInfo& skin) {
    // The skins' table outlives the screens; the skin's screen only reads it.
    if (modals) modals->Show<SkinModal>({ModalArgument::Of<SkinInfo>(const_cast<SkinInfo&>(skin))});
}

engine::Task<> SkinsModal::CreateGroupsAsync() {
    engine::CancellationToken token = life.Token();
    auto* ui = GetWorld().Services().Find<engine::UiRoot>();
    engine::UiElement* root = content.Get();
    // The blocks' columns follow the collection's width.
    if (ui) ui->LayOutNow(root->Node());
    for (const auto& [group, groupSkins] : skins->GetSkins()) {
        // Checked before each block, so that nothing is instantiated after cancellation.
        if (token.IsCancellationRequested() || !group) co_return;
        engine::SceneObject* block = groupUI->Instantiate(GetWorld(), &root->Object());
        auto* view = block ? block->GetComponent<SkinsGroupUI>() : nullptr;
        // A template without the component would fail for every group, so the whole build stops;
        // the block just made is not yet in `views` and has to be destroyed here.
        if (!view) {
            engine::Log::Error("The skins' group template carries no SkinsGroupUI", Object().Name());
            if (block) GetWorld().Destroy(*block);
            co_return;
        }
        views.push_back(&view->Init(*group, *root, GetGroupBonusLocalizeKey(group)));
        engine::UiElement* cards = view->Content();
        if (!cards) continue;
        for (const SkinInfo* skin : groupSkins) {
            // Each card gets a child scope in which its own skin is registered; in the shared
            // container the cards could not be told apart by the type SkinInfo.
            auto scope = container->CreateChild(skin->Id(), [skin](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(const_cast<SkinInfo&>(*skin));
            });
            engine::SceneObject* copy = skinCardUI->Instantiate(GetWorld(), &cards->Object());
            if (!copy) co_return;
            // An exception while injecting one card is logged and goes no further: the card stays
            // and the remaining ones are still built.
            try {
                scope->InjectObject(*copy);
            } catch (...) {
                engine::Log::Exception(std::current_exception(), Object().Name());
            }
            if (auto* card = copy->GetComponent<SkinCardUI>())
                subscriptions.push_back(card->OnClicked.Subscribe(
                    Listener<const SkinInfo&>(ListenerKey::Of<&SkinsModal::OpenSkinView>(this), Life(),
                                              [this](const SkinInfo& clicked) { OpenSkinView(clicked); })));
            // Moved into the member after injection, so that the scope outlives this loop along
            // with what the card resolved from it.
            cardScopes.push_back(std::move(scope));
        }
        // Spreads the work over frames: a group's cards are made, the frame ends, then they are
        // laid out, and the next group follows. A false result means the wait was cancelled, and
        // `ui` and `cards` are not touched after it.
        const bool waited = co_await engine::EndOfFrame(token).NoThrow();
        if (!waited) co_return;
        if (ui) ui->LayOutNow(cards->Node());
    }
}

}  // namespace bw
