#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class Toggle;
}

// One tab over the toggle of its object: on, it shows its content panel and the selected look (a colour
// of its graphic and the vertical padding of its layout); off, it hides the panel and looks normal.
class Tab final : public engine::Component {
public:
    static constexpr double ColorSeconds = 0.25;

    struct TabStyle {
        engine::Color color = engine::Color::White();
        int padding = 0;

        void Fields(engine::FieldVisitor& v);
    };

    engine::Handle<engine::SceneObject> contentPanel;
    // Objects below this one (empty: this one) with the graphic and the layout group.
    std::string graphic;
    std::string layout;
    TabStyle normal;
    TabStyle selected;

    engine::Toggle* Toggle() const { return toggle.Get(); }
    // The looks, without touching the toggle.
    void DesignOn() { Design(selected); }
    void DesignOff() { Design(normal); }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateUI(bool isOn);
    void Design(const TabStyle& style);

    PartRef<engine::Toggle> toggle;
    TweenSet tweens;
    engine::Subscription valueChanged;
};

}  // namespace bw
