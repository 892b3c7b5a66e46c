#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

// Builds its texts' geometry again after every change of language, while enabled, so that they show the
// glyphs of the new language's text.
class TextMeshUpdateComponent final : public engine::Component {
public:
    // Objects below this one (empty: this one) with the texts.
    std::vector<std::string> textMeshes;

    void MeshesUpdate() const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription languageChanged;
};

}  // namespace bw
