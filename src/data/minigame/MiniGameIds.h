#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw::minigame {

class MetaGameIds;
class LevelIds;
class InteractableIds;

// The three identifier kinds of the mini-games. None has a localization prefix: an entry's key is its
// lower-case name ("hypnotherapy_meta") and its description key that name and "_desc".

// One mini-game; the hypnotherapy game's entry is named "hypnotherapy_meta".
class MetaGameId : public ScriptableEnum<MetaGameIds, MetaGameId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

// One level of a mini-game.
class LevelId : public ScriptableEnum<LevelIds, LevelId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

// One kind of object the player can use in a level: a chest, the portal.
class InteractableId : public ScriptableEnum<InteractableIds, InteractableId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

class MetaGameIds : public ScriptableEnum<MetaGameIds, MetaGameId> {};
class LevelIds : public ScriptableEnum<LevelIds, LevelId> {};
class InteractableIds : public ScriptableEnum<InteractableIds, InteractableId> {};

}  // namespace bw::minigame
