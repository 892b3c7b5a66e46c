#include "scene/modules/UpgradableModule.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/objects/SceneObject.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "scene/modules/ModuleVacantView.h"

namespace bw {

namespace {

// A floor smaller than this (squared half diagonal of its rectangle) takes no taps.
constexpr float NonZero = 1.0f / 4096.0f;

}  // namespace

void UpgradableModule::Fields(engine::FieldVisitor& v) {
    v("upgrades", upgrades);
    v("vacantViewTemplate", vacantViewTemplate);
    v("isOwnSequential", isOwnSequential);
}

ModuleVacantView* UpgradableModule::VacantView() const {
    return vacant.Get<ModuleVacantView>();
}

void UpgradableModule::Awake() {
    view = Object().GetComponent<ModuleView>();
}

void UpgradableModule::Start() {
    ModuleView* moduleView = view.Get();
    ModuleController* module = moduleView ? moduleView->Module() : nullptr;
    if (!module) return;
    Object().SetName(module->Descriptor().ToString());
    // Until the level says otherwise, nothing can be tapped here.
    moduleView->SetTakesTaps(false);
    if (!isOwnSequential) WaitForSibling();
    added = locking.OnAdded.Subscribe([this] { ApplyLevel(view->Module()->LevelValue()); });
    removed = locking.OnRemoved.Subscribe([this] { ApplyLevel(view->Module()->LevelValue()); });
    remainChanged =
        module->UpgradeDurationRemain().OnChanged().Subscribe([this](const float& r) { OnRemain(r); });
    levelChanged = module->Level().OnChanged().Subscribe([this](const int32_t& level) { ApplyLevel(level); });
    ApplyLevel(module->LevelValue());
}

void UpgradableModule::OnDestroy() {
    siblingLevel.Reset();
    added.Reset();
    removed.Reset();
    remainChanged.Reset();
    levelChanged.Reset();
}

void UpgradableModule::WaitForSibling() {
    ModuleController* module = view->Module();
    ModuleController* parent = module->Parent();
    if (!parent) return;
    const auto& siblings = parent->Submodules();
    for (int32_t i = module->SubmoduleIndex() - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= siblings.size()) continue;
        ModuleController* sibling = siblings[static_cast<size_t>(i)];
        if (sibling->Descriptor().Id() != module->Descriptor().Id()) continue;
        if (sibling->IsOwned()) return;
        locking.Add(SiblingReason);
        siblingLevel = sibling->Level().OnChanged().Subscribe([this](const int32_t&) {
            // Once: the subscription ends before the lock changes anything.
            UpgradableModule& self = *this;
            self.siblingLevel.Reset();
            self.locking.Remove(SiblingReason);
        });
        return;
    }
}

void UpgradableModule::ApplyLevel(int32_t level) {
    ModuleController* module = view.Get() ? view->Module() : nullptr;
    if (!module) return;
    if (level <= 0) {
        if (!module->IsUpgrading() && (isOwnSequential || !locking.IsLocked())) {
            ShowVacant();
        } else {
            HideVacant();
        }
        SetTapTarget(!locking.IsLocked() && upgrades >= Own && upgrades <= Upgrade);
        return;
    }
    HideVacant();
    SetTapTarget(upgrades == Upgrade);
}

void UpgradableModule::OnRemain(float remain) {
    // A build pending or running hides the sign; it comes back only for a module still not built, and
    // by the same rule as at a level change, so that a locked module never shows it.
    if (remain > 0) {
        HideVacant();
    } else if (view.Get() && view->Module()->LevelValue() <= 0) {
        ApplyLevel(view->Module()->LevelValue());
    }
}

void UpgradableModule::ShowVacant() {
    ModuleView* moduleView = view.Get();
    vacant.Make(*this, container, vacantViewTemplate,
                [moduleView](engine::ContainerBuilder& builder) { builder.RegisterInstance(*moduleView); });
}

void UpgradableModule::HideVacant() {
    vacant.Destroy(*this);
}

void UpgradableModule::SetTapTarget(bool enable) {
    ModuleView* moduleView = view.Get();
    if (!moduleView) return;
    if (enable) {
        if (hasTapTarget) return;
        // The floor's own extents: the box is always a unit high, so its height says nothing of the floor.
        const glm::vec3 extents = moduleView->LocalBounds().extents;
        if (extents.x * extents.x + extents.z * extents.z <= NonZero) return;
        hasTapTarget = true;
    } else {
        hasTapTarget = false;
    }
    moduleView->SetTakesTaps(hasTapTarget);
}

}  // namespace bw
