#pragma once

#include <string>
#include <string_view>

namespace bw::engine {
class SceneObject;
}

namespace bw {

class ExtensionsObject {
public:
    // Renames the object to "{0}({1})" with its base name and `postfix` (an empty postfix leaves the base
    // name alone): Cell(3) with the postfix 4 becomes Cell(4).
    static void SetNamePostfix(engine::SceneObject& object, std::string_view postfix);
    // The name SetNamePostfix gives.
    static std::string WithNamePostfix(std::string_view name, std::string_view postfix);
};

}  // namespace bw
