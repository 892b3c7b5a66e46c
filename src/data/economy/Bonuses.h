#pragma once

#include <vector>

#include "data/economy/Bonus.h"
#include "engine/assets/AssetRef.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every bonus, with the three lists that the bonus queries of a location ask about.
class Bonuses : public ScriptableEnum<Bonuses, Bonus> {
public:
    const std::vector<const Bonus*>& PermanentBonuses() const { return permanent; }
    const std::vector<const Bonus*>& ManagersPermanentBonuses() const { return managersPermanent; }
    const std::vector<const Bonus*>& BankPermanentBonuses() const { return bankPermanent; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    std::vector<engine::AssetRef<Bonus>> permanentBonuses;
    std::vector<engine::AssetRef<Bonus>> managersPermanentBonuses;
    std::vector<engine::AssetRef<Bonus>> bankPermanentBonuses;
    std::vector<const Bonus*> permanent;
    std::vector<const Bonus*> managersPermanent;
    std::vector<const Bonus*> bankPermanent;
};

}  // namespace bw
