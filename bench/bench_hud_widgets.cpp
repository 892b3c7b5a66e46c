// A frame of the HUD's widgets in motion: twenty badges popping in with their icons turning up, five toasts
// of the shipped template growing and fading in (the column laid out again as their heights change) and ten
// param lines written anew with their coloured change, against a frame of the same nodes at rest (the badges
// and toasts fully shown, the lines as they were), and against the screen's budget of 2 ms. Frames are a
// microsecond of game time, so the toasts stay in motion for as long as the benchmark runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/UiVerticalLayout.h"
#include "support/RatioCheck.h"
#include "support/ScreenBudget.h"
#include "ui/effects/RoundedRect.h"
#include "ui/messages/GameMessengerUI.h"
#include "ui/messages/ToastsFixture.h"
#include "ui/params/ParamUI.h"
#include "ui/params/ParamsUiFixture.h"
#include "ui/widgets/Badge.h"

using namespace bw;

namespace {

constexpr int Badges = 20;
constexpr int Toasts = 5;
constexpr int Lines = 10;
constexpr double Step = 1e-6;

// A badge as the game's badges drive it: through the count of what was missed.
class CountingBadge final : public Badge {
public:
    using Badge::SetMissed;
};

struct Hud : test::ParamsUiWorld {
    BroadcastMessenger<GameMessage> messenger;
    std::unique_ptr<engine::Container> scope;
    std::vector<ParamUI*> lines;
    std::vector<const ParamId*> ids;
    // The badges pop in over 0.2 s and shrink away over 0.1 s.
    std::shared_ptr<StyleInfo> badgeStyle = [this] {
        auto made = std::make_shared<StyleInfo>(style);
        made->durationShow = 0.2f;
        made->durationHide = 0.1f;
        return made;
    }();
    double value = 100;

    // `moving`: the toasts are sent a frame apart and stay in their first steps; otherwise they are run
    // until they are fully shown.
    explicit Hud(bool moving) {
        engine::SceneObject& canvas = Canvas("HUD");
        engine::SceneObject& column = Element(canvas, "Messages", {8, 440}, {264, 350});
        column.AddComponent<engine::UiVerticalLayout>().Get()->spacing = 6;
        engine::SceneObject& object = world.BeginConstruction("Messenger", &canvas);
        auto& list = object.AddComponent<GameMessengerUI>();
        list.messageTemplate = assets.LoadTemplate("Game/UI/Widgets/GameMessage");
        list.messagesPlace = engine::UiElement::Of(column);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(messenger).As<IMessageReceiver<GameMessage>>();
        scope = builder.Build("location");
        scope->Inject(list);
        world.FinishConstruction(object);

        for (const char* name : {"MoneySoft", "Hunger", "Recovery", "Guests", "Level"})
            ids.push_back(Id(name));
        for (int i = 0; i < Lines; ++i) {
            engine::UiText& text = TextAt(canvas, "Line", {290, 40.0f + i * 38.0f}, {200, 34});
            auto& line = text.Object().AddComponent<ParamUI>();
            line.SetInfos(&params, &style);
            lines.push_back(&line);
        }
        for (int i = 0; i < Badges; ++i)
            AddBadge(canvas, {520.0f + (i % 5) * 52.0f, 40.0f + (i / 5) * 52.0f});
        Frame();
        Write();
        for (int i = 0; i < Toasts; ++i) {
            test::TestMessage message("");
            message.seconds = 1e6;
            messenger.Send(message);
            Frame(moving ? Step : 0.2);
        }
        if (!moving) RunFor(1);
    }

    // A badge with something missed from its start, a round body and a round icon, growing and turning up
    // from the look of a hidden one.
    void AddBadge(engine::SceneObject& canvas, glm::vec2 at) {
        engine::SceneObject& object = world.BeginConstruction("Badge", &canvas);
        engine::RectTransform& rect = object.AddComponent<engine::UiElement>().Node().Rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = {44, 44};
        rect.localScale = {0, 0};
        NodeOf(object).AddComponent<RoundedRect>().SetRadius(22);
        engine::SceneObject& icon = world.CreateObject("Icon", &object);
        engine::RectTransform& iconRect = icon.AddComponent<engine::UiElement>().Node().Rect();
        iconRect.sizeDelta = {18, 18};
        iconRect.localRotation = Badge::HiddenTurn;
        NodeOf(icon).AddComponent<RoundedRect>().SetRadius(9);
        auto& badge = object.AddComponent<CountingBadge>();
        badge.icon = "Icon";
        badge.styleInfo = badgeStyle;
        badge.SetMissed(1);
        world.FinishConstruction(object);
    }

    void Write() {
        for (size_t i = 0; i < lines.size(); ++i)
            lines[i]->Show(ids[i % ids.size()], value, value * 1.5, i % 3 == 2, std::nullopt, false);
    }
};

void BM_HudWidgetsMovingFrame(benchmark::State& state) {
    Hud hud(true);
    for (auto _ : state) {
        hud.value += 1;
        hud.Write();
        hud.Frame(Step);
        benchmark::DoNotOptimize(hud.ui.Roots().size());
    }
}
BENCHMARK(BM_HudWidgetsMovingFrame);

void BM_HudWidgetsAtRestFrame(benchmark::State& state) {
    Hud hud(false);
    for (auto _ : state) {
        hud.Frame(Step);
        benchmark::DoNotOptimize(hud.ui.Roots().size());
    }
}
BENCHMARK(BM_HudWidgetsAtRestFrame);

using bench::BM_ScreenBudget;
BENCHMARK(BM_ScreenBudget);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {
                                             // Medians 5 to 8: the moving toasts lay the column out
                                             // again and the lines' texts are parsed anew every frame.
                                             {"BM_HudWidgetsMovingFrame", "BM_HudWidgetsAtRestFrame", 16.0},
                                             // About 0.013 of the budget.
                                             {"BM_HudWidgetsMovingFrame", "BM_ScreenBudget", 1.0},
                                         });
}
