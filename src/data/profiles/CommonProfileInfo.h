#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/profiles/ProfileId.h"
#include "data/profiles/TraitsEnumerator.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "framework/infos/Info.h"

namespace bw {

// The authored record of one profile: its pictures (sprite names), the colour stops of its cards'
// background and the tree from which its patients' traits are drawn.
class CommonProfileInfo : public Info<const ProfileId*> {
public:
    CommonProfileInfo() = default;
    CommonProfileInfo(const ProfileId* id, std::unique_ptr<ITraitsEnumerator> traits)
        : Info(id), traits(std::move(traits)) {}

    const std::string& Icon() const { return icon; }
    const std::string& Avatar() const { return avatar; }
    const std::string& ResearchCompleteIcon() const { return researchCompleteIcon; }
    const std::vector<engine::Color>& BackgroundColors() const { return backgroundColors; }

    // With `useConditions`, a fresh random draw of the tree; without, every trait the tree can give. No
    // tree gives no trait either way.
    ITraitsEnumerator::TraitIds EnumerateTraitIds(bool useConditions) const {
        if (!traits) return {};
        return useConditions ? traits->Enumerate() : traits->EnumerateAll();
    }

    void Fields(engine::FieldVisitor& v) {
        Info::Fields(v);
        v("icon", icon);
        v("avatar", avatar);
        v("researchCompleteIcon", researchCompleteIcon);
        v("backgroundColors", backgroundColors);
        v("traits", traits);
    }

private:
    std::string icon;
    std::string avatar;
    std::string researchCompleteIcon;
    std::vector<engine::Color> backgroundColors;
    std::unique_ptr<ITraitsEnumerator> traits;
};

}  // namespace bw
