#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/economy/SkinId.h"
#include "data/profiles/RarityId.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The parts of a unit's body that a skin can replace.
enum class BodyPart : int32_t { Head = 0, Body = 1, LArm = 2, RArm = 3, LLeg = 4, RLeg = 5 };

// One replaced body object of a skin: which part, the name of the body object it replaces and its mesh.
struct SkinElementData {
    BodyPart part = BodyPart::Head;
    std::string key;
    std::string mesh;

    const std::string& KeyObject() const { return key; }

    void Fields(engine::FieldVisitor& v) {
        v("part", part);
        v("key", key);
        v("mesh", mesh);
    }
};

// How the units of one group may look: the skin's id, rarity, icon, materials and meshes (by name).
class SkinInfo final : public engine::Asset {
public:
    const SkinId* SkinIdentifier() const { return id; }
    std::string Id() const { return id ? id->Name() : std::string(); }
    const std::string& Icon() const { return icon; }
    const UnitsGroup* Group() const { return group; }
    const RarityId* Rarity() const { return rarityId; }
    const std::vector<std::string>& Materials() const { return materials; }
    const std::string& RootMesh() const { return rootMesh; }
    const std::vector<SkinElementData>& Elements() const { return elements; }

    // The localized texts of the skin id's title and description.
    std::string GetTitle() const;
    std::string GetDescription() const;

    void Fields(engine::FieldVisitor& v) override {
        v("id", id);
        v("icon", icon);
        v("group", group);
        v("rarityId", rarityId);
        v("materials", materials);
        v("rootMesh", rootMesh);
        v("elements", elements);
    }

private:
    const SkinId* id = nullptr;
    std::string icon;
    const UnitsGroup* group = nullptr;
    const RarityId* rarityId = nullptr;
    std::vector<std::string> materials;
    std::string rootMesh;
    std::vector<SkinElementData> elements;
};

}  // namespace bw
