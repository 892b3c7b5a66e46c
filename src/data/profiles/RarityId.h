#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

class RarityIds;

// How rare a skin is, with the colour it is shown in; its localization id is its lower-case name. The
// order of the enumeration matters: a chest whose drawn rarity has nothing left gives its neighbour.
class RarityId : public ScriptableEnum<RarityIds, RarityId>::Entry {
public:
    const engine::Color& Color() const { return color; }

    void Fields(engine::FieldVisitor& v) override { v("color", color); }

protected:
    std::string LocalizationPrefix() const override { return {}; }

private:
    engine::Color color;
};

}  // namespace bw

// Reading a stored RarityId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/profiles/RarityIds.h"  // IWYU pragma: export
