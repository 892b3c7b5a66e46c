/*
 * Reaches params by role: each accessor hands its member to one shared lookup, which reads the
 * enumeration's instance at the time of the call, so callers must be ready for null.
 */
#include "data/params/ParamIds.h"

namespace bw {

const ParamId* ParamIds::Named(engine::AssetRef<ParamId> ParamIds::*member) {
    const ParamIds* instance = Instance();
    return instance ? (instance->*member).Get() : nullptr;
}

const ParamId* ParamIds::MoneySoft() {
    return Named(&ParamIds::moneySoft);
}

const ParamId* ParamIds::Level() {
    return Named(&ParamIds::level);
}

const ParamId* ParamIds::UpgradeDuration() {
    return Named(&ParamIds::upgradeDuration);
}

const ParamId* ParamIds::Recovery() {
    return Named(&ParamIds::recovery);
}

const ParamId* ParamIds::MoneyGeneration() {
    return Named(&ParamIds::moneyGeneration);
}

void ParamIds::Fields(engine::FieldVisitor& v) {
    // The base visits its own fields first; a new role needs a line here besides its member and
    // accessor.
    ScriptableEnum::Fields(v);
    v("moneySoft", moneySoft);
    v("level", level);
    v("upgradeDuration", upgradeDuration);
    v("recovery", recovery);
    v("moneyGeneration", moneyGeneration);
}

}  // namespace bw
