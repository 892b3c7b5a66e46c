#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class FieldVisitor;
class SceneObject;
class UiElement;
class UiGridLayout;
class UiImage;
class UiNode;
class UiText;
}  // namespace engine

class LocationId;
class UiLocalizeText;

// The look of one location's group on the grouped profiles screen.
struct ProfilesGroupUIInfo {
    const bw::LocationId* locationId = nullptr;
    std::string icon;
    std::string backGround;
    engine::Color titleColor = engine::Color::White();

    const bw::LocationId* LocationId() const { return locationId; }
    const std::string& Icon() const { return icon; }
    const std::string& Background() const { return backGround; }
    engine::Color TitleColor() const { return titleColor; }

    void Fields(engine::FieldVisitor& v);
};

// One location's group of profile cards: the location's name and description, its look where one is
// authored, and a grid of as many columns as fit the list's width.
class ProfilesGroupUI final : public engine::Component {
public:
    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> backGround;
    engine::Handle<engine::SceneObject> borderline;
    engine::Handle<UiLocalizeText> bonusLocalizeText;
    engine::Handle<engine::UiGridLayout> gridLayoutGroup;
    engine::Handle<engine::UiElement> content;

    engine::UiElement* Content() const { return content.Get(); }
    const bw::LocationId* GroupId() const { return groupId; }
    engine::UiNode* Rect() const;

    ProfilesGroupUI& Init(const bw::LocationId* id, engine::UiNode& root, const std::string& descriptionKey,
                          const ProfilesGroupUIInfo* info, bool hideBorder);

    void Fields(engine::FieldVisitor& v) override;

private:
    const bw::LocationId* groupId = nullptr;
};

}  // namespace bw
