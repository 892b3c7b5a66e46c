#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/render/Color.h"

namespace bw::engine {

// How a renderer's surface looks, shared by every renderer that names it: a colour, the sprite whose
// texture a mesh shows, and values by key for whoever reads them. Changing a shared material changes
// every renderer that has it; a renderer's property block changes one renderer only.
class Material final : public Asset {
public:
    // The key under which a property block overrides the material's colour.
    static constexpr std::string_view ColorKey = "_Color";

    Color color = Color::White();
    std::string texture;

    std::optional<float> FindValue(std::string_view key) const;
    void SetValue(std::string key, float value) { values.insert_or_assign(std::move(key), value); }

    void Fields(FieldVisitor& v) override;

private:
    std::map<std::string, float, std::less<>> values;
};

using MaterialRef = AssetRef<Material>;

}  // namespace bw::engine
