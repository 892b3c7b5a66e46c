#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class FieldVisitor;
class SceneObject;
class UiElement;
class UiGridLayout;
class UiText;
}  // namespace engine

class UiLocalizeText;
class UnitsGroup;

// The block of one units group in the skins' collection: the group's name, its skin bonus when it has one,
// and its cards in a grid of as many columns as fit the collection's width.
class SkinsGroupUI final : public engine::Component {
public:
    engine::Handle<engine::UiText> title;
    engine::Handle<UiLocalizeText> bonusLocalizeText;
    engine::Handle<engine::SceneObject> bonusContainer;
    engine::Handle<engine::UiElement> content;
    engine::Handle<engine::UiGridLayout> gridLayoutGroup;

    void Fields(engine::FieldVisitor& v) override;

    engine::UiElement* Content() const { return content.Get(); }
    SkinsGroupUI& Init(const UnitsGroup& group, engine::UiElement& root, const std::string& descriptionKey);
};

}  // namespace bw
