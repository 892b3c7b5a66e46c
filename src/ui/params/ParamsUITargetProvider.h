#pragma once

#include <map>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"

namespace bw {

namespace engine {
class Canvas;
class GraphicRaycaster;
class UiElement;
}  // namespace engine

// Where flying reward icons head for, per param name (the HUD's money counter, its crystals), and the
// lifting of such an element above an open screen while a reward flies. One per UI; targets register at
// their start and are held weakly, so a destroyed target reads gone and its name is free again.
class ParamsUITargetProvider final : public engine::Component {
public:
    // The first call sets the default target; later ones change nothing.
    void RegisterTargetAsDefault(engine::UiElement& target);
    // False, with an error in the log, while another live target holds the name.
    bool RegisterTarget(const std::string& param, engine::UiElement& target);
    // The target registered under the name (one since destroyed reads gone), else the default one.
    engine::Handle<engine::UiElement> GetTarget(const std::string& param) const;

    // Draws the name's target just above `parent` and lets it catch no touches, until HideTarget; nothing
    // without a target or a parent. A second call for a name keeps what the first remembered.
    void ShowTarget(const engine::Canvas* parent, const std::string& param);
    void HideTarget(const std::string& param);
    void HideAllTargets();

    bool IsShown(const std::string& param) const { return overrideCanvases.contains(param); }

private:
    // The canvas and raycaster a lift put on a target's node, valid while that node lives.
    struct Lift {
        engine::LifetimeRef node;
        engine::Canvas* canvas = nullptr;
        engine::GraphicRaycaster* raycaster = nullptr;
    };

    std::map<std::string, engine::Handle<engine::UiElement>> paramsPositions;
    engine::Handle<engine::UiElement> defaultTarget;
    std::map<std::string, Lift> overrideCanvases;
};

}  // namespace bw
