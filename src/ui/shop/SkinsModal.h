#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class UiElement;
}  // namespace engine

class IModal;
class IModalsController;
class SkinInfo;
class SkinsController;
class SkinsGroupUI;
class UiButtonPlus;
class UnitsGroup;

// The skin bonus text of one units group.
struct SkinGroupLocalizeInfo {
    const UnitsGroup* group = nullptr;
    std::string bonusKey;

    const UnitsGroup* Group() const { return group; }
    const std::string& BonusKey() const { return bonusKey; }
    void Fields(engine::FieldVisitor& v);
};

// The skins' collection: a block per units group, in group order, with a card per skin; a group is laid
// out a frame after the one before. A card's tap opens the skin's screen.
class SkinsModal final : public engine::Component, public engine::IInjectable {
public:
    engine::TemplateRef groupUI;
    engine::TemplateRef skinCardUI;
    engine::Handle<engine::UiElement> content;
    std::vector<SkinGroupLocalizeInfo> localizeInfos;
    // Hides the screen.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const std::vector<SkinsGroupUI*>& Views() const { return views; }
    void OpenSkinView(const SkinInfo& skin);
    // Empty for a group without an entry.
    std::string GetGroupBonusLocalizeKey(const UnitsGroup* group) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> CreateGroupsAsync();

    engine::Container* container = nullptr;
    SkinsController* skins = nullptr;
    IModalsController* modals = nullptr;
    IModal* modal = nullptr;
    std::vector<SkinsGroupUI*> views;
    // The cards' scopes, each holding its skin, kept while the screen lives.
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
    std::vector<engine::Subscription> subscriptions;
    engine::CancellationSource life;
};

}  // namespace bw
