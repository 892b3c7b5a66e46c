/*
 * Ties a module's state to its scene object. Awake links the view to the nearest module view above
 * and records the direct children, whose order gives the levels: the child at index 0 belongs to
 * level 1. Init then attaches the controller, and from there level changes and SetHighlighted both
 * go through Redraw, which picks the active children and applies or removes the highlight
 * materials. The floor rectangle feeds LocalBounds, on which both the tap box and the search for
 * free floor points rest.
 */
#include "scene/ModuleView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Random.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldTaps.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/modules/ModuleController.h"
#include "scene/LocationView.h"
#include "scene/ModuleLevelView.h"
#include "scene/ScaleTween.h"
#include "scene/modules/ModuleLevelParticleView.h"

namespace bw {

namespace {

glm::vec3 Transformed(const glm::mat4& matrix, const glm::vec3& point) {
    return glm::vec3(matrix * glm::vec4(point, 1.0f));
}

// The search distance is unlimited, so the point itself comes back only when the query finds no
// position at all.
glm::vec3 Snapped(engine::NavMeshQuery& query, const glm::vec3& point) {
    auto hit = query.SamplePosition(point, FLT_MAX, engine::NavAreas::All);
    return hit ? hit->position : point;
}

// A point uniformly inside the unit circle.
glm::vec2 InsideUnitCircle() {
    const float angle = engine::Random::Range(0.0f, 6.2831855f);
    // The square root makes the draw uniform by area: a value of 0.25 gives radius 0.5, and the
    // circle of that radius holds a quarter of the unit circle's area. Without it points would
    // crowd round the centre.
    const float radius = std::sqrt(engine::Random::Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

void ModuleView::FloorRect::Fields(engine::FieldVisitor& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
    // A floor has no negative size.
    width = std::max(width, 0.0f);
    height = std::max(height, 0.0f);
}

void ModuleView::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("rect", rect);
    v("forceEffectModules", forceEffectModules);
    v("styleInfo", styleInfo);
}

// The walk stops at the first module view above, so a view is listed by its nearest ancestor only.
// SetParent changes the parent link later but not this list.
void ModuleView::Awake() {
    for (engine::SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (auto* view = above->GetComponent<ModuleView>()) {
            parent = view;
            view->submodules.emplace_back(this);
            break;
        }
    }
    // Taken once: children added afterwards are not in views, and Redraw, ShowEffect and
    // HideLevelView do not touch them.
    for (engine::SceneObject* child : Object().Children()) views.emplace_back(child);
}

void ModuleView::OnEnable() {
    if (!takesTaps) return;
    if (auto* taps = GetWorld().Services().Find<engine::WorldTaps>()) tapping = taps->Add(*this);
}

// Works in either state: a disabled view just stores the flag, and OnEnable reads it when the view
// is enabled.
void ModuleView::SetTakesTaps(bool value) {
    if (takesTaps == value) return;
    takesTaps = value;
    if (!value) {
        tapping.Reset();
    } else if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ModuleView::OnDisable() {
    tapping.Reset();
}

void ModuleView::OnDestroy() {
    levelBinding.Reset();
    tapping.Reset();
}

// Handles to views that are gone are skipped, so the result can be shorter than the stored list.
std::vector<ModuleView*> ModuleView::Submodules() const {
    std::vector<ModuleView*> result;
    result.reserve(submodules.size());
    for (const auto& view : submodules) {
        if (ModuleView* alive = view.Get()) result.push_back(alive);
    }
    return result;
}

std::vector<ModuleView*> ModuleView::ForceEffectModuleViews() const {
    std::vector<ModuleView*> result;
    for (const auto& view : forceEffectModules) {
        if (ModuleView* alive = view.Get()) result.push_back(alive);
    }
    return result;
}

bool ModuleView::IsOwned() const {
    return module && module->IsOwned();
}

// Before Init only the flag is kept, as Redraw returns without a module; the redraw in Init then
// shows the highlight.
void ModuleView::SetHighlighted(bool value) {
    isHighlighted = value;
    Redraw();
}

// The rectangle's y and height run along z, and the box stands from 0 to 1 in height. A rect of x
// 2, y 4, width 6, height 8 gives centre (5, 0.5, 8) and half sizes (3, 0.5, 4).
engine::Bounds ModuleView::LocalBounds() const {
    return {{rect.x + rect.width / 2, 0.5f, rect.y + rect.height / 2},
            {rect.width / 2, 0.5f, rect.height / 2}};
}

void ModuleView::Init(LocationView& view, ModuleController& controller) {
    locationView = &view;
    module = &controller;
    Object().SetName(controller.Descriptor().ToString());
    // The new value is ignored because Redraw reads the level from the module. The callback
    // captures this, so OnDestroy drops the subscription.
    levelBinding = controller.Level().OnChanged().Subscribe([this](const int32_t&) { Redraw(); });
    Redraw();
}

void ModuleView::Redraw() {
    if (!module) return;
    const int32_t level = module->LevelValue();
    // A highlighted module that is not built yet shows what its first level will look like.
    const int32_t levelToShow = level < 2 && isHighlighted ? 1 : level;
    for (const auto& child : views) {
        engine::SceneObject* object = child.Get();
        if (!object) continue;
        if (auto* levelView = object->GetComponent<ModuleLevelView>()) {
            levelView->ApplyLevel(levelToShow);
        } else {
            // A child without a level rule is shown from level 1 on, so at level 0 it appears only
            // under a highlight.
            object->SetActive(levelToShow > 0);
        }
    }
    if (isHighlighted) {
        ApplyHighlight();
    } else {
        RestoreMaterials();
    }
}

engine::MaterialRef ModuleView::HighlightMaterial(bool owned) const {
    if (!styleInfo) return {};
    return owned ? styleInfo->highlightOwned.material : styleInfo->highlightVacant.material;
}

// The highlight of an owned module is added after a renderer's own materials, while that of a
// vacant one replaces each of them: two materials become three in the first case and two
// highlights in the second.
void ModuleView::ApplyHighlight() {
    const bool owned = IsOwned();
    const engine::MaterialRef highlight = HighlightMaterial(owned);
    for (engine::Renderer* renderer : Object().GetComponentsInChildren<engine::Renderer>()) {
        auto found = std::ranges::find_if(
            saved, [renderer](const SavedMaterials& entry) { return entry.renderer.Get() == renderer; });
        // Its own materials first, so that highlighting twice never stacks highlights.
        if (found != saved.end()) {
            renderer->SetSharedMaterials(found->materials);
        } else {
            found = saved.insert(saved.end(), {renderer, renderer->SharedMaterials()});
        }
        std::vector<engine::MaterialRef> materials;
        if (owned) {
            materials = found->materials;
            materials.push_back(highlight);
        } else {
            materials.assign(found->materials.size(), highlight);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void ModuleView::RestoreMaterials() {
    for (SavedMaterials& entry : saved) {
        if (engine::Renderer* renderer = entry.renderer.Get()) renderer->SetSharedMaterials(entry.materials);
    }
    // Emptying the list makes the next highlight record the renderers' materials afresh, so
    // changes made in between are kept.
    saved.clear();
}

glm::vec3 ModuleView::GetFreeFloorPoint(Space space) const {
    const engine::Bounds bounds = LocalBounds();
    const glm::vec2 r = InsideUnitCircle();
    const glm::mat4 toWorld = Object().GetTransform().LocalToWorld();
    engine::NavMeshQuery& query = engine::SceneNavigation::Of(Object()).Query();
    // The offset is scaled by the half sizes: on a floor 10 wide starting at x 0, the centre is 5
    // and the candidate's x lies between about 1.91 and 8.09 before it is snapped to the mesh.
    const glm::vec3 candidate =
        Snapped(query, Transformed(toWorld, {bounds.center.x + r.x * FloorPointSpread * bounds.extents.x, 0,
                                             bounds.center.z + r.y * FloorPointSpread * bounds.extents.z}));
    const glm::vec3 centre = Snapped(query, Transformed(toWorld, {bounds.center.x, 0, bounds.center.z}));

    glm::vec3 result = candidate;
    engine::NavPath path;
    const bool found = query.CalculatePath(candidate, centre, engine::NavAreas::All, path);
    // With the two points 2 apart, a path longer than about 6.28 counts as a detour.
    if (!found || NavMeshExtensions::GetLength(path) > DetourFactor * glm::distance(candidate, centre)) {
        // A wall between them: the point half-way to the wall from the centre is on the centre's side.
        const engine::NavRaycastHit hit = query.Raycast(centre, candidate, engine::NavAreas::All);
        // A wall hit 4 away from the centre gives a point 2 away. If the ray meets nothing
        // although the path was missing or too long, the centre itself is the answer.
        result = hit.hit ? (centre + hit.position) * 0.5f : centre;
    }
    if (space == Space::Self) return Transformed(Object().GetTransform().WorldToLocal(), result);
    return result;
}

void ModuleView::ShowEffect(int level, std::function<void()> onEndEffect) {
    // Level 1 is index 0, so the last valid level equals the number of children.
    if (views.empty() || level < 1 || static_cast<size_t>(level - 1) >= views.size()) return;
    for (int i = 0; i < level; ++i) {
        engine::SceneObject* child = views[i].Get();
        if (!child) continue;
        // Every child up to the new level gets the same level to judge by, so one whose rule no
        // longer holds is switched off as the new one pops.
        if (auto* levelView = child->GetComponent<ModuleLevelView>()) levelView->ApplyLevel(level);
    }
    if (auto* particles = Object().GetComponent<ModuleLevelParticleView>()) particles->UpgradeParticlePlay();
    engine::SceneObject* popped = views[level - 1].Get();
    auto* tween = popped ? popped->GetComponent<ScaleTween>() : nullptr;
    // Without a live child that carries a ScaleTween there is no pop, and onEndEffect is not
    // called.
    if (!tween) return;
    // One effect, one call: a listener per effect would pile up on the tween and call every earlier
    // effect's callback, whose owner (a pop-up, say) may be gone, at each later end.
    effectEnd = {};
    if (onEndEffect) {
        effectEnd = tween->OnTweenEnd().Subscribe(Listener<>([this, onEnd = std::move(onEndEffect)] {
            // Copied to the stack first, because clearing effectEnd may destroy this lambda and
            // the callback it holds. Clearing before the call also lets the callback start another
            // effect without its subscription being wiped afterwards.
            const std::function<void()> call = onEnd;
            effectEnd = {};
            call();
        }));
    }
    // Must come after the subscription: without a tween manager PlayScale raises the end event
    // before it returns.
    tween->PlayScale();
}

void ModuleView::HideLevelView(int level) {
    if (level < 1 || static_cast<size_t>(level - 1) >= views.size()) return;
    engine::SceneObject* child = views[level - 1].Get();
    if (auto* tween = child ? child->GetComponent<ScaleTween>() : nullptr) tween->ResetToZero();
}

engine::Bounds ModuleView::TapBounds() const {
    const engine::Bounds local = LocalBounds();
    const glm::mat4 toWorld = Object().GetTransform().LocalToWorld();
    // The box starts as a point at corner 0, the transformed minimum, and grows over the other
    // seven. Starting from an empty box at the origin would stretch it to the origin.
    engine::Bounds world{Transformed(toWorld, local.Min()), glm::vec3(0.0f)};
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit of the corner number picks the maximum on one axis: corner 5 has bits 1 and 4,
        // so it takes the maximum x, minimum y and maximum z. All corners are needed because a
        // rotated object can have its world extremes at any of them.
        const glm::vec3 point{corner & 1 ? local.Max().x : local.Min().x,
                              corner & 2 ? local.Max().y : local.Min().y,
                              corner & 4 ? local.Max().z : local.Min().z};
        world.Encapsulate(Transformed(toWorld, point));
    }
    return world;
}

void ModuleView::OnTap() {
    if (LocationView* view = locationView.Get()) view->Interact(*this, nullptr, 0);
}

}  // namespace bw
