#include "ui/widgets/Tab.h"

#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace bw {

void Tab::TabStyle::Fields(engine::FieldVisitor& v) {
    v("color", color);
    v("padding", padding);
}

void Tab::Fields(engine::FieldVisitor& v) {
    v("contentPanel", contentPanel);
    v("graphic", graphic);
    v("layout", layout);
    v("normal", normal);
    v("selected", selected);
}

void Tab::Awake() {
    toggle = WidgetPart<engine::Toggle>(*this, {});
    if (engine::Toggle* t = toggle.Get())
        valueChanged = t->OnValueChanged.Connect([this](bool on) { UpdateUI(on); });
}

void Tab::Start() {
    if (engine::Toggle* t = toggle.Get()) UpdateUI(t->IsOn());
}

void Tab::OnDestroy() {
    valueChanged.Reset();
}

void Tab::UpdateUI(bool isOn) {
    if (engine::SceneObject* panel = contentPanel.Get()) panel->SetActive(isOn);
    Design(isOn ? selected : normal);
}

void Tab::Design(const TabStyle& style) {
    tweens.Kill();
    if (auto* shown = WidgetPart<engine::Graphic>(*this, graphic)) {
        if (engine::TweenManager* player = WidgetTweens(*this)) {
            auto colour = engine::UiTweens::GraphicColor(*player, *shown, style.color, ColorSeconds);
            colour->SetEase(engine::Ease::OutBack);
            tweens.Add(colour);
        } else {
            shown->color = style.color;
        }
    }
    if (auto* group = WidgetPart<engine::LayoutGroup>(*this, layout)) {
        group->padding.top = static_cast<float>(style.padding);
        group->padding.bottom = static_cast<float>(style.padding);
    }
}

}  // namespace bw
