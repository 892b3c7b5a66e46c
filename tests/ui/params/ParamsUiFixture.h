#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "data/modules/StyleInfo.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiText.h"
#include "foundation/SingletonUtility.h"
#include "support/LocalizationFixture.h"
#include "ui/GameTypes.h"
#include "ui/kit/KitWorld.h"

namespace bw::test {

// The shipped param ids with a catalogue of the fixture's own: money (positive, with an icon), hunger
// (negative charge), recovery (one decimal), guests (its changes formatted by its generator, exits, in
// per cent) and no entry for the level; the change colours of a style, and English names.
// The game's kinds, registered before anything is loaded.
struct RegisteredKinds {
    RegisteredKinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
};

struct ParamsUiWorld : RegisteredKinds, KitWorld {
    static const ParamId* Id(const char* name) {
        const ParamId* id = nullptr;
        ParamIds::TryGet(name, id);
        return id;
    }
    static std::vector<ParamInfo> Records() {
        ParamInfo money(Id("MoneySoft"));
        money.SetIcon("money_soft", engine::Color{1, 0.8f, 0, 1});
        money.SetCharge(ParamCharge::Positive);
        ParamInfo hunger(Id("Hunger"));
        hunger.SetCharge(ParamCharge::Negative);
        ParamInfo recovery(Id("Recovery"));
        recovery.SetFormat(ParamFormat::Precision, 1);
        ParamInfo guests(Id("Guests"));
        guests.AddLink(LinkedParamPurpose::Generator, Id("GuestsExits"));
        ParamInfo exits(Id("GuestsExits"));
        exits.SetFormat(ParamFormat::Percent);
        return {money, hunger, recovery, guests, exits};
    }
    static StyleInfo Style() {
        StyleInfo style;
        style.positiveTextColor = *engine::Color::FromHex("#1A8C2E");
        style.negativeTextColor = *engine::Color::FromHex("#C0392B");
        style.darkPositiveTextColor = *engine::Color::FromHex("#7CFC9A");
        style.darkNegativeTextColor = *engine::Color::FromHex("#FF8A80");
        return style;
    }

    ParamsUiWorld() {
        words.StartGeneral(
            "key\tEnglish\nmoneysoft\tmoney\nhunger\thunger\nlevel\tlevel\nrecovery\trecovery\n"
            "guests\tguests\n");
    }

    // A text element on `parent`.
    engine::UiText& TextAt(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                           glm::vec2 size = {360, 36}) {
        engine::SceneObject& object = Element(parent, name, position, size);
        auto& text = object.AddComponent<engine::UiText>();
        text.fontSize = 22;
        return text;
    }

    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    LocalizationFixture words;
    ParamsInfo params{Records()};
    StyleInfo style = Style();
    engine::ScopedCapture log;
};

}  // namespace bw::test
