#pragma once

#include <memory>
#include <string>

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiNode.h"

namespace bw {

// Hides the differences between the text components a localized text can drive.
class TextComponentWrapper {
public:
    virtual ~TextComponentWrapper() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual engine::UiComponent& Component() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool visible) = 0;

    // The adapter of the first text component the node carries; none when it carries none.
    static std::unique_ptr<TextComponentWrapper> Resolve(engine::UiNode& node);

protected:
    TextComponentWrapper() = default;
};

}  // namespace bw
