#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotsFactory.h"
#include "support/TempFolder.h"

namespace bw::test {

// A unique kind with one member of every sort the game saves. Its constructor seeds the owned list, as
// slot kinds do with their initial content.
class ProfileSlot final : public Slot {
public:
    ReactiveValue<std::string> startVersion;
    ReactiveValue<std::optional<std::string>> nickname;
    engine::DateTime sessionEnd;
    int32_t visits = 0;
    ReactiveList<ReactiveValue<std::string>> owned;
    ReactiveDictionary<std::string, ReactiveValue<double>> money;
    engine::TimeSpan played;
    ReactiveValue<int> unsaved;

    ProfileSlot() { owned.Add(std::make_shared<ReactiveValue<std::string>>("home")); }

    void Fields(engine::FieldVisitor& v) override {
        v("startVersion", startVersion);
        v("nickname", nickname);
        v("sessionEnd", sessionEnd);
        v("visits", visits);
        v("owned", owned);
        v("money", money);
        v("played", played);
    }

protected:
    void AddUnsavedReactiveFields(std::vector<IReactive<>*>& fields) override { fields.push_back(&unsaved); }
};

// A named kind.
class PlaceSlot final : public Slot {
public:
    ReactiveValue<int64_t> level;
    void Fields(engine::FieldVisitor& v) override { v("level", level); }
};

inline void RegisterTestKinds(SlotsFactory& factory) {
    factory.Register<ProfileSlot>([] { return std::make_unique<ProfileSlot>(); });
    factory.Register<PlaceSlot>([](const std::string&) { return std::make_unique<PlaceSlot>(); });
}

// The settings of the committed encrypted fixture, which are also those of the game's storage asset.
inline constexpr const char* SecurityText = "6c1f0e2a-93d4-4b57-8e1a-f25c7d0b9e43";
inline SlotCipher::Block FixtureIv() {
    return SlotCipher::ParseBlock("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

}  // namespace bw::test
