#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/LifetimeScope.h"
#include "engine/objects/Handle.h"
#include "ui/modals/IModuleModal.h"

namespace bw {

class IModalsController;
class ModuleView;
class ModuleId;
class OffersUIController;
class QuestController;
class QuestsController;
class Scenarios;

// The scope of a location scene's screens, a sub-scope of the scene's scope: it registers the UI's scene
// components and templates and the modal stack (whose start opens the scene's first screen, the HUD), and
// once built turns the location view's taps and the archiving of quests into screens and starts the
// tutorial's lessons. Its subscriptions (and the lessons' loops) end with it, so a location shown again
// never reaches the screens of a scene that is gone.
class UIScope final : public engine::LifetimeScope {
public:
    // Registered under their classes and interfaces.
    std::vector<engine::Handle<engine::Component>> injectables;
    // Components kept as templates, registered as they are for the code that copies them.
    std::vector<engine::Handle<engine::Component>> templates;
    // Copied into the scene when the scope registers, and the copies' root components registered.
    std::vector<engine::TemplateRef> instantiateTemplates;
    // The screen of each module kind: the first entry of a kind counts.
    std::vector<std::unique_ptr<IModuleModal>> modulesModals;

    void Fields(engine::FieldVisitor& v) override;
    // The offer pipeline of the scope; nullptr in a scene without the game's offers.
    OffersUIController* Offers() const { return offers; }

protected:
    void Configure(engine::ContainerBuilder& builder) override;
    void OnDestroy() override;

private:
    void RegisterOffers(engine::ContainerBuilder& builder);
    static bool HasOffers(const engine::Container& container);
    void Bind(engine::Container& container);
    const IModuleModal* Find(const ModuleView& view) const;
    void OnBuildIntent(ModuleView& view);
    void OnModuleIntent(ModuleView& view);
    void OnUpgradeIntent(ModuleView& view, const ModuleId* subModuleId, int32_t level);
    void OnQuestArchived(const QuestsController& quests, QuestController& quest);

    IModalsController* modals = nullptr;
    OffersUIController* offers = nullptr;
    Scenarios* scenarios = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
