#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiNode.h"

namespace bw {

// The text component an adapter drives: a UI node's or a scene object's.
using TextComponent = std::variant<engine::UiComponent*, engine::Component*>;

// Hides the differences between the text components a localized text can drive.
class TextComponentWrapper {
public:
    virtual ~TextComponentWrapper() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual TextComponent Component() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool visible) = 0;

    // The adapter of the first text component the node or the object carries; none when it carries none.
    static std::unique_ptr<TextComponentWrapper> Resolve(engine::UiNode& node);
    static std::unique_ptr<TextComponentWrapper> Resolve(engine::SceneObject& object);

protected:
    TextComponentWrapper() = default;
};

}  // namespace bw
