#include "foundation/ExtensionsObject.h"

#include "engine/objects/SceneObject.h"

namespace bw {

std::string ExtensionsObject::WithNamePostfix(std::string_view name, std::string_view postfix) {
    std::string_view base = name;
    // A name that already ends in a postfix loses it; a "(" at the very start is part of the name.
    if (!base.empty() && base.back() == ')') {
        const size_t open = base.rfind('(');
        if (open != std::string_view::npos && open > 0) base = base.substr(0, open);
    }
    std::string result(base);
    if (!postfix.empty()) {
        result += '(';
        result += postfix;
        result += ')';
    }
    return result;
}

void ExtensionsObject::SetNamePostfix(engine::SceneObject& object, std::string_view postfix) {
    object.SetName(WithNamePostfix(object.Name(), postfix));
}

}  // namespace bw
