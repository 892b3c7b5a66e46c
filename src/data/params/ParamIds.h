#pragma once

#include "data/params/ParamId.h"
#include "engine/assets/AssetRef.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ParamId, which also names the params that code reaches by role.
class ParamIds : public ScriptableEnum<ParamIds, ParamId> {
public:
    // Soft money of a location, held by the location's root module.
    static const ParamId* MoneySoft();
    // Level of a module.
    static const ParamId* Level();
    // Duration of a module's next upgrade or construction, in seconds.
    static const ParamId* UpgradeDuration();
    // Recovery progress of a patient.
    static const ParamId* Recovery();
    // Money generation of a location, shown in the soft-money style.
    static const ParamId* MoneyGeneration();

    void Fields(engine::FieldVisitor& v) override;

private:
    // Each of these reads the one instance; none without it or when the asset leaves the role empty.
    static const ParamId* Named(engine::AssetRef<ParamId> ParamIds::*member);

    engine::AssetRef<ParamId> moneySoft;
    engine::AssetRef<ParamId> level;
    engine::AssetRef<ParamId> upgradeDuration;
    engine::AssetRef<ParamId> recovery;
    engine::AssetRef<ParamId> moneyGeneration;
};

}  // namespace bw
