#pragma once

#include <string>
#include <vector>

#include "data/modules/StyleInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

// Fades parts of a screen out while another screen covers it (over the style's show duration) and back in
// once it is the top again (over the hide duration).
class DisappearWhenModalObscured final : public engine::Component {
public:
    // Objects below this one (empty: this one) whose graphic, or canvas group, fades.
    std::vector<std::string> graphicsToFade;
    std::vector<std::string> groupsToFade;
    engine::AssetRef<StyleInfo> styleInfo;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Obscured(bool obscured);

    TweenSet fades;
    engine::Subscription obscuredChanged;
};

}  // namespace bw
