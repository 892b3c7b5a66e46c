#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

class ParamId;
class ParamsInfo;
class UiLocalizeText;
class UnitView;

// The details block of a unit's summary: who the unit is (icon, avatar, name, description, group) and
// the values of its stay effects on the params the block lists.
class UnitUI final : public engine::Component, public engine::IInjectable {
public:
    struct ParamLabels {
        const bw::ParamId* param = nullptr;
        engine::Handle<UiLocalizeText> label;

        const bw::ParamId* ParamId() const { return param; }
        UiLocalizeText* Label() const { return label.Get(); }
        void Fields(engine::FieldVisitor& v);
    };

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> avatar;
    engine::Handle<engine::SceneObject> avatarUI;
    engine::Handle<UiLocalizeText> nameLabel;
    engine::Handle<engine::SceneObject> nameUI;
    engine::Handle<UiLocalizeText> descriptionLabel;
    engine::Handle<engine::SceneObject> descriptionUI;
    engine::Handle<UiLocalizeText> groupLabel;
    std::vector<ParamLabels> paramLabels;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    engine::Handle<UnitView> unitView;
    const ParamsInfo* paramsInfo = nullptr;
};

}  // namespace bw
