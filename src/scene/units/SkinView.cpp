/*
 * Resolves the skin selected for the unit's group and writes it onto renderers: the root mesh, the
 * shared materials, then the additive elements. Start makes the first pass and subscribes to later
 * selections, and OnSelectedSkin repeats the same full pass through ApplyGroupSkin. The skins
 * controller is optional; without it, or without a UnitView on the object, nothing is changed.
 */
#include "scene/units/SkinView.h"

#include <algorithm>

#include "data/economy/SkinsController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/world/Material.h"
#include "engine/world/Renderer.h"
#include "scene/units/SkinPreset.h"
#include "scene/units/UnitView.h"

namespace bw {

void ViewElement::Fields(engine::FieldVisitor& v) {
    v("part", part);
    v("meshHolder", meshHolder);
    v("renderer", renderer);
}

void ViewElement::SetElement(const SkinElementData* data) {
    // The renderer toggled here and the holder that receives the picture are separate handles, so
    // visibility is settled even when there is no holder.
    if (engine::Renderer* shown = renderer.Get()) shown->SetEnabled(data && !data->mesh.empty());
    engine::Renderer* holder = meshHolder.Get();
    if (!data || !holder) return;
    RendererLook::Set(*holder, data->mesh);
    holder->Object().SetName(data->key);
}

void SkinView::Fields(engine::FieldVisitor& v) {
    v("skinnedMeshRenderer", skinnedMeshRenderer);
    v("elements", elements);
}

void SkinView::Inject(engine::Container& container) {
    skins = container.TryResolve<SkinsController>();
}

void SkinView::Start() {
    view = GetComponent<UnitView>();
    if (!view) return;
    ApplyGroupSkin();
    if (skins)
        selecting =
            skins->OnSelectedSkin.Subscribe([this](const SkinInfo& selected) { OnSelectedSkin(selected); });
}

void SkinView::OnSelectedSkin(const SkinInfo& selected) {
    // The null check keeps a skin without a group from matching a unit without one.
    if (view && selected.Group() && selected.Group() == view->GetGroup()) ApplyGroupSkin();
}

void SkinView::ApplyGroupSkin() {
    const SkinInfo* selected = skins && view ? skins->TryGetGroupSkin(view->GetGroup()) : nullptr;
    if (!selected) return;
    skin = selected;
    if (engine::Renderer* main = skinnedMeshRenderer.Get()) {
        if (!selected->RootMesh().empty()) RendererLook::Set(*main, selected->RootMesh());
        auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
        if (!selected->Materials().empty() && assets) {
            std::vector<engine::MaterialRef> materials;
            for (const std::string& path : selected->Materials())
                materials.emplace_back(assets->Load<engine::Material>(path));
            main->SetSharedMaterials(std::move(materials));
        }
    }
    // Everything is hidden first, so a part that only the previous skin had does not remain; a
    // skin with Head alone leaves elements of other parts off.
    for (ViewElement& element : elements) {
        if (engine::Renderer* shown = element.renderer.Get()) shown->SetEnabled(false);
    }
    const std::vector<SkinElementData>& parts = selected->Elements();
    if (parts.empty()) return;
    // The first entry for a part wins; an element with no entry stays hidden.
    for (ViewElement& element : elements) {
        const auto found = std::find_if(parts.begin(), parts.end(), [&element](const SkinElementData& data) {
            return data.part == element.Part();
        });
        if (found != parts.end()) element.SetElement(&*found);
    }
}

}  // namespace bw
