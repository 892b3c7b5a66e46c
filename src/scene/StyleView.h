#pragma once

#include "data/modules/StyleInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/objects/Component.h"

namespace bw {

// Makes the two highlight materials of module views pulse through their colours, on unscaled time at
// the style's blink speed; when it goes, the materials keep the first colour of their gradients.
class StyleView final : public engine::Component {
public:
    engine::AssetRef<StyleInfo> info;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace bw
