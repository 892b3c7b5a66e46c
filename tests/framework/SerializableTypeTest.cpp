/*
 * Checks how a reference to a class is written as "full name, module", looked up in a type
 * registry and carried through JSON. The tests also pin down what happens to text that does not
 * resolve: it gives no type, but loading keeps it.
 */
#include "framework/SerializableType.h"

#include <gtest/gtest.h>

#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw {
namespace {

struct ProfileModal : engine::IReflected {};

struct ModalButton : engine::IReflected {
    SerializableType modal;
    void Fields(engine::FieldVisitor& v) override { v("modal", modal); }
};

class SerializableTypeTest : public testing::Test {
protected:
    // The descriptor's module, "Game", is the first part of this dotted name.
    SerializableTypeTest() { types.Register<ProfileModal>("Game.UI.Units.Profiles.ProfileModal"); }
    engine::TypeRegistry types;
    engine::ScopedCapture log;
};

TEST_F(SerializableTypeTest, DescriptorNamesTheClassAndItsModule) {
    const engine::TypeInfo* modal = types.Find<ProfileModal>();
    EXPECT_EQ(SerializableType::ToDescriptor(modal), "Game.UI.Units.Profiles.ProfileModal, Game");
    EXPECT_EQ(SerializableType::ToDescriptor(nullptr), "");
    EXPECT_EQ(SerializableType::FromDescriptor("Game.UI.Units.Profiles.ProfileModal, Game", types), modal);
    // The module may be left out, as the full name is enough to find the class.
    EXPECT_EQ(SerializableType::FromDescriptor("Game.UI.Units.Profiles.ProfileModal", types), modal);
    EXPECT_EQ(SerializableType::FromDescriptor("ProfileModal, Game", types), nullptr);  // full names only
    EXPECT_EQ(SerializableType::FromDescriptor("  \t", types), nullptr);
    EXPECT_EQ(SerializableType().ToString(), "null");
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SerializableTypeTest, LoadingRewritesAMovedClassInCanonicalFormAndKeepsAnUnknownOne) {
    ModalButton button;
    engine::JsonReader::Read(
        nlohmann::json::parse(R"({"modal": {"type": "Game.UI.Units.Profiles.ProfileModal, Game.UI"}})"),
        button, types);
    // The text names the module "Game.UI", yet the class is found by its full name. Writing it
    // back then gives the module "Game".
    EXPECT_EQ(button.modal.Type(types), types.Find<ProfileModal>());
    EXPECT_EQ(engine::JsonWriter::Write(button, types)["modal"]["type"],
              "Game.UI.Units.Profiles.ProfileModal, Game");

    engine::JsonReader::Read(nlohmann::json::parse(R"({"modal": {"type": "Game.UI.Gone, Game"}})"), button,
                             types);
    EXPECT_EQ(button.modal.Type(types), nullptr);
    // The unknown text survives the load, so saving the button again need not lose the reference.
    EXPECT_EQ(button.modal.ToString(), "Game.UI.Gone, Game");
}

}  // namespace
}  // namespace bw
