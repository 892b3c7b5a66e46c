#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class FieldVisitor;
class SceneObject;
class UiElement;
}  // namespace engine

// One layout of the profiles screen: the list object it shows, the parent of its cards and the card
// template, chosen by its value of "location_open_type" (0: one flat list, any other: grouped by location).
struct ViewVariantElements {
    engine::Handle<engine::SceneObject> scroll;
    engine::Handle<engine::UiElement> parentPlace;
    int32_t value = 0;
    engine::TemplateRef cardTemplate;

    engine::SceneObject* Scroll() const { return scroll.Get(); }
    engine::UiElement* ParentPlace() const { return parentPlace.Get(); }
    int32_t Value() const { return value; }
    const engine::TemplateRef& Template() const { return cardTemplate; }

    void Fields(engine::FieldVisitor& v);

    // The first variant of that value. A remote value no variant has takes a variant of the same layout
    // (for a grouped value the first grouped variant), else the first variant, and is logged; none only
    // without variants.
    static const ViewVariantElements* Choose(const std::vector<ViewVariantElements>& variants, int32_t value,
                                             std::string_view owner);
};

}  // namespace bw
