#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class ModuleView;

// The panel of one module on a room screen: its icon (tinted by whether it is a VIP module), its preview,
// its localized name and description and its VIP mark.
class ModuleUI final : public engine::Component {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> preview;
    engine::Handle<engine::UiText> titleLabel;
    engine::Handle<engine::UiText> descLabel;
    engine::Handle<engine::SceneObject> vipMark;
    engine::Color defaultIconColor = engine::Color::White();
    engine::Color premiumIconColor = engine::Color::White();

    void Fields(engine::FieldVisitor& v) override;

    ModuleView* GetModuleView() const { return moduleView.Get(); }
    void SetView(ModuleView* view);

private:
    engine::Handle<ModuleView> moduleView;
};

}  // namespace bw
