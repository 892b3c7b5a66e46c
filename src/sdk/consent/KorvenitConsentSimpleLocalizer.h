#pragma once

#include "engine/objects/Component.h"
#include "sdk/consent/MessageCode.h"

namespace bw {

// Puts the device language's text of `id` into the text element of its object each time the object
// becomes active, upper-cased (current culture) when `Uppercase` is set. Without a text for the device's
// language, with an id outside the ten texts, or without a text element, the authored text stays.
class KorvenitConsentSimpleLocalizer : public engine::Component {
public:
    int32_t id = 0;
    bool Uppercase = false;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

}  // namespace bw
