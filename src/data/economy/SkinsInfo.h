#pragma once

#include <vector>

#include "data/economy/SkinId.h"
#include "data/economy/SkinInfo.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace bw {

// Every skin of the game, in the order of every skin list, and the skins the player owns from the start.
class SkinsInfo final : public engine::Asset {
public:
    const std::vector<const SkinInfo*>& All() const { return all; }
    const std::vector<const SkinId*>& InitialSkins() const { return initialSkins; }

    void Fields(engine::FieldVisitor& v) override {
        v("skinsInfos", skinsInfos);
        v("initialSkins", initialSkins);
    }

protected:
    void OnEnable() override {
        all.clear();
        for (const auto& reference : skinsInfos)
            if (const SkinInfo* skin = reference.Get()) all.push_back(skin);
    }

private:
    std::vector<engine::AssetRef<SkinInfo>> skinsInfos;
    std::vector<const SkinId*> initialSkins;
    std::vector<const SkinInfo*> all;
};

}  // namespace bw
