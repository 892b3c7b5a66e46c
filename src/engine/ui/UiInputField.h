#pragma once

#include <cstdint>

#include "engine/objects/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

class UiText;

// A text entry on the object's UI node, showing its text in another object's text and, while empty, that
// object's placeholder text.
class UiInputField final : public UiWidget<InputField> {
public:
    bool interactable = true;
    Handle<UiText> textComponent;
    Handle<UiText> placeholder;
    int32_t characterLimit = 0;
    bool multiLine = false;

    void Fields(FieldVisitor& v) override;

protected:
    void Apply(InputField& field) override;
    // The texts are other objects: they are all there once the scene started.
    void Start() override;
};

}  // namespace bw::engine
