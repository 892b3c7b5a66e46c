#pragma once

#include <string>

#include "data/modules/StyleInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/objects/Component.h"
#include "ui/modals/IModalAnimationProvider.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class CanvasGroup;
}

// A screen's show and hide: its group fades in and its panel drops into place from above (its pivot from
// the top back to where it was) over the style's show duration; the hide raises the panel and fades the
// group out over the hide duration, on unscaled time, and tells the screen how long that takes.
class ModalAnimator final : public engine::Component, public IModalAnimationProvider {
public:
    // The object below this one with the canvas group (empty: this one; no group: no fade).
    std::string fadeGroup;
    // The panel's object below this one (empty: no panel).
    std::string panel;
    // The show's fade and slide keep moving while the game's time scale is 0.
    bool fadeIgnoreTime = false;
    bool panelIgnoreTime = false;
    engine::AssetRef<StyleInfo> styleInfo;

    float Hide() override;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::CanvasGroup* Group() const;
    engine::UiNode* Panel() const;

    TweenSet groupTweens;
    TweenSet panelTweens;
};

}  // namespace bw
