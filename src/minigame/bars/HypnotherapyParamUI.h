#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {
class MetaGamesController;
class ParamId;
class ParamInfo;
class ParamsInfo;
namespace engine {
class UiText;
}
}  // namespace bw

namespace bw::minigame {

class UnitsView;

// A HUD text of one of the player's params, written once the player has read them: the param's icon in
// `iconColor` and its value in `format`; the player's own value, or else the run's upgrade of that name.
// Without a player or a param of that id it hides.
class HypnotherapyParamUI final : public engine::Component, public engine::IInjectable {
public:
    const ParamId* param = nullptr;
    engine::Handle<engine::UiText> iconText;
    engine::Handle<engine::UiText> valueText;
    std::string format = "{0}";
    engine::Color iconColor = engine::Color::White();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The icon's text in the colour: "?" for an unknown icon; one without "#" stays as it is.
    static std::string ColoredIcon(const std::string& icon, engine::Color color);

protected:
    void Update() override;

private:
    void Show();

    MetaGamesController* metaGames = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    UnitsView* units = nullptr;
    bool shown = false;
};

}  // namespace bw::minigame
