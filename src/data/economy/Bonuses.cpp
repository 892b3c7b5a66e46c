/*
 * Loads the three bonus lists as asset references and turns them into plain pointer lists when the
 * asset is enabled. The public getters return the pointer lists, which stay empty until then.
 */
#include "data/economy/Bonuses.h"

#include "engine/text/CompositeFormat.h"

namespace bw {
namespace {

std::vector<const Bonus*> Resolved(const std::vector<engine::AssetRef<Bonus>>& references) {
    std::vector<const Bonus*> bonuses;
    for (const auto& reference : references) {
        // Empty references are dropped, so positions may differ from the authored list.
        if (reference) bonuses.push_back(reference.Get());
    }
    return bonuses;
}

}  // namespace

std::string Bonus::ColorTag(const engine::Color& color) {
    // Gives the opening tag only and leaves out alpha: 255, 128, 0 becomes <color=#FF8000>.
    return engine::CompositeFormat::FormatInvariant("<color=#{0:X2}{1:X2}{2:X2}>", int{color.R8()},
                                                    int{color.G8()}, int{color.B8()});
}

void Bonuses::Fields(engine::FieldVisitor& v) {
    ScriptableEnum::Fields(v);
    v("permanentBonuses", permanentBonuses);
    v("managersPermanentBonuses", managersPermanentBonuses);
    v("bankPermanentBonuses", bankPermanentBonuses);
}

void Bonuses::OnEnable() {
    ScriptableEnum::OnEnable();
    permanent = Resolved(permanentBonuses);
    managersPermanent = Resolved(managersPermanentBonuses);
    bankPermanent = Resolved(bankPermanentBonuses);
}

}  // namespace bw
