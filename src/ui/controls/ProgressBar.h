#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The slider of its object with a value text: "value/maximum" for whole numbers, else the share as a
// percentage with `precision` decimals.
class ProgressBar final : public engine::Component {
public:
    // The text's object, below this one; empty: no text.
    std::string info;
    int precision = 0;

    engine::Slider* Slider() const;
    void Init(float minValue, float maxValue);
    void SetValue(float value, bool instantly);
    // What the text shows for the slider now.
    std::string InfoText() const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Text* Info() const;
    void UpdateInfo();

    engine::Slider* slider = nullptr;
    engine::LifetimeRef sliderLife;
    engine::Subscription changed;
};

}  // namespace bw
