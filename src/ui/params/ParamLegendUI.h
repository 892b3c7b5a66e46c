#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class ParamId;
class ParamsInfo;

// One row of a legend: a param's icon, in the colour given for it here or its own, and its name. A param
// without a catalogue entry leaves the row as it is.
class ParamLegendUI final : public engine::Component, public engine::IInjectable {
public:
    struct ParamColor {
        const ParamId* paramId = nullptr;
        engine::Color color = engine::Color::White();

        void Fields(engine::FieldVisitor& v);
    };

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiText> label;
    std::vector<ParamColor> colors;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void SetInfos(const ParamsInfo* params) { paramsInfo = params; }

    void Show(const ParamId* id);

private:
    const ParamsInfo* paramsInfo = nullptr;
};

}  // namespace bw
