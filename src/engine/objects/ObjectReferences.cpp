/*
 * Translates between live objects or components and the path strings that stand for them in a
 * file. Saving goes through StoredPathOf, which prefers a path below the roots and falls back to
 * an "@n" entry in the outside list. Loading collects closures with Defer and runs them in
 * BindAll, where they call FindObject and FindComponent. The roots, and the outside list if used,
 * must therefore be in place before BindAll.
 */
#include "engine/objects/ObjectReferences.h"

#include <algorithm>
#include <charconv>

#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/AppendIndex.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

ObjectReferences::ObjectReferences(const TypeRegistry& types, std::vector<SceneObject*> roots)
    : types(types), roots(std::move(roots)) {}

std::optional<std::string> ObjectReferences::PathOf(const SceneObject& object) const {
    // Up to the first ancestor that is a root of the file (a template may be cut from inside a scene).
    std::vector<const SceneObject*> chain;
    const SceneObject* current = &object;
    for (; current; current = current->Parent()) {
        chain.push_back(current);
        // The climb ends at the nearest root, so with Panel as root a Button under Screen/Panel
        // becomes "Panel/Button".
        if (std::find(roots.begin(), roots.end(), current) != roots.end()) break;
    }
    if (!current) return std::nullopt;
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

std::optional<std::string> ObjectReferences::PathOf(const Component& component) const {
    auto objectPath = PathOf(component.Object());
    if (!objectPath) return std::nullopt;
    const TypeInfo* info = types.TypeOf(component);
    if (!info) return std::nullopt;
    size_t index = 0;
    const SceneObject& object = component.Object();
    // Counts the components of the same class before this one. On an object with Image, Text,
    // Image the last gets index 1, and the first is stored without a suffix.
    for (size_t i = 0; i < object.ComponentCount() && &object.ComponentAt(i) != &component; ++i) {
        if (types.TypeOf(object.ComponentAt(i)) == info) ++index;
    }
    std::string path = *objectPath + ":" + info->FullName();
    if (index > 0) AppendIndex(path, index);
    return path;
}

std::optional<std::string> ObjectReferences::KeepOutside(SceneObject* object, Component* component,
                                                         LifetimeRef life) {
    if (!outside) return std::nullopt;
    size_t index = 0;
    while (index < outside->size() &&
           ((*outside)[index].object != object || (*outside)[index].component != component)) {
        ++index;
    }
    // A target already in the list keeps its number, so repeated references to it share one entry.
    // The number is a position, so entries must not be reordered while stored paths still use
    // them.
    if (index == outside->size()) outside->push_back({object, component, std::move(life)});
    std::string path(1, '@');
    return path.append(std::to_string(index));
}

std::optional<std::string> ObjectReferences::StoredPathOf(SceneObject& object) {
    if (auto path = PathOf(object)) return path;
    return KeepOutside(&object, nullptr, object.Life());
}

std::optional<std::string> ObjectReferences::StoredPathOf(Component& component) {
    // The fallback also takes a component inside the file whose class the registry does not know,
    // since PathOf gives nothing for it either.
    if (auto path = PathOf(component)) return path;
    return KeepOutside(nullptr, &component, component.Life());
}

const ObjectReferences::Outside* ObjectReferences::FindOutside(std::string_view path) const {
    if (!outside || path.empty() || path.front() != '@') return nullptr;
    size_t index = 0;
    const auto digits = path.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole rest must be a number within the list: "@", "@2x" and, with two entries, "@2" find
    // nothing.
    if (error != std::errc() || end != digits.data() + digits.size() || index >= outside->size())
        return nullptr;
    const Outside& target = (*outside)[index];
    // The entry holds raw pointers, which may be followed only while the target's life lasts.
    return target.life.IsAlive() ? &target : nullptr;
}

SceneObject* ObjectReferences::FindObject(std::string_view path) const {
    if (path.starts_with('@')) {
        const Outside* target = FindOutside(path);
        // For an entry that holds a component this is nullptr, so a component is not found as an
        // object.
        return target ? target->object : nullptr;
    }
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a miss below one root goes on to the next. With two roots "A"
        // of which the second has a child "B", "A/B" is still found.
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component* ObjectReferences::FindComponent(std::string_view path,
                                           const std::function<bool(const Component&)>& fits) const {
    if (path.starts_with('@')) {
        const Outside* target = FindOutside(path);
        return target && target->component && fits(*target->component) ? target->component : nullptr;
    }
    const auto colon = path.rfind(':');
    // Without a colon, substr takes the whole path, as npos reaches to the end.
    SceneObject* object = FindObject(path.substr(0, colon));
    if (!object) return nullptr;
    if (colon == std::string_view::npos) {
        // A bare object path names its first component of the reference's type.
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            if (fits(object->ComponentAt(i))) return &object->ComponentAt(i);
        }
        return nullptr;
    }
    std::string_view typeName = path.substr(colon + 1);
    size_t index = 0;
    if (const auto open = typeName.find('['); open != std::string_view::npos && typeName.back() == ']') {
        // For "Image[1]" the bracket is at 5 and the size is 8, so one digit is taken from
        // position 6 and "Image" remains as the class.
        const std::string_view digits = typeName.substr(open + 1, typeName.size() - open - 2);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc())
            return nullptr;
        typeName = typeName.substr(0, open);
    }
    const TypeInfo* info = types.Find(typeName);
    if (!info) return nullptr;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& candidate = object->ComponentAt(i);
        if (types.TypeOf(candidate) != info) continue;
        // The index counts down over components of exactly this class: for [1] the first match
        // lowers it to 0 and the second is taken. If that one does not fit, the search ends
        // without trying others.
        if (index-- == 0) return fits(candidate) ? &candidate : nullptr;
    }
    return nullptr;
}

void ObjectReferences::Defer(std::string field, std::string path, std::function<bool()> bind) {
    // The object's path is worked out now, because the current object will have changed by the
    // time BindAll reports a failure.
    std::string object =
        currentObject ? PathOf(*currentObject).value_or(currentObject->Name()) : std::string();
    bindings.push_back({{std::move(object), std::move(field), std::move(path)}, std::move(bind)});
}

std::vector<ObjectReferences::Failure> ObjectReferences::BindAll() {
    std::vector<Failure> failures;
    for (auto& binding : bindings) {
        // A binding must not call Defer, as growing the list would invalidate this loop.
        if (!binding.bind()) failures.push_back(binding.where);
    }
    bindings.clear();
    return failures;
}

}  // namespace bw::engine
