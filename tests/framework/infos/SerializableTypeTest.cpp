/*
 * Checks how a class reference is stored as text, resolved again through a type registry, and
 * filtered by a constraint. A descriptor has the form "full class name, module". The fixture
 * registers four small types under invented full names, and the tests compare what those
 * registrations give when written, read from JSON and matched. The log is captured so that a test
 * can require silence.
 */
#include "framework/infos/SerializableType.h"

#include <gtest/gtest.h>

#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/infos/TypeConstraintAttribute.h"

namespace bw {
namespace {

// The pure virtual Show makes this type abstract, which the constraint test relies on.
struct Modal : engine::IReflected {
    virtual void Show() = 0;
};
struct ProfileModal : Modal {
    void Show() override {}
};
// Shares the name prefix of ProfileModal but does not derive from Modal, so it can fail a base
// check on its own.
struct ProfileView : engine::IReflected {};

struct ModalButton : engine::IReflected {
    SerializableType modal;
    // The field name must equal the "modal" key used in the JSON texts below.
    void Fields(engine::FieldVisitor& v) override { v("modal", modal); }
};

class SerializableTypeTest : public testing::Test {
protected:
    // Only ModalButton states its module. The others get theirs from the full name:
    // "Game.UI.Units.Profiles.ProfileModal" belongs to "Game.UI". Base<Modal>() declares the
    // inheritance to the registry.
    SerializableTypeTest() {
        types.Register<Modal>("Game.UI.Modal");
        types.Register<ProfileModal>("Game.UI.Units.Profiles.ProfileModal").Base<Modal>();
        types.Register<ProfileView>("Game.UI.Units.Profiles.ProfileView");
        types.Register<ModalButton>("Game.UI.ModalButton").Module("Game.Screens");
    }
    engine::TypeRegistry types;
    engine::ScopedCapture log;
};

TEST_F(SerializableTypeTest, DescriptorNamesTheClassAndItsModule) {
    const engine::TypeInfo* modal = types.Find<ProfileModal>();
    EXPECT_EQ(SerializableType::ToDescriptor(modal), "Game.UI.Units.Profiles.ProfileModal, Game.UI");
    EXPECT_EQ(SerializableType::ToDescriptor(nullptr), "");
    EXPECT_EQ(SerializableType::FromDescriptor("Game.UI.Units.Profiles.ProfileModal, Game.UI", types), modal);
    // The module part may be absent when reading, since the full class name is enough to find the
    // type.
    EXPECT_EQ(SerializableType::FromDescriptor("Game.UI.Units.Profiles.ProfileModal", types), modal);
    EXPECT_EQ(SerializableType::FromDescriptor("ProfileModal, Game", types), nullptr);  // full names only
    // A blank descriptor means no type and, as the last check shows, logs nothing.
    EXPECT_EQ(SerializableType::FromDescriptor("  \t", types), nullptr);
    EXPECT_EQ(SerializableType().ToString(), "null");
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SerializableTypeTest, LoadingRewritesAMovedClassInCanonicalFormAndKeepsAnUnknownOne) {
    ModalButton button;
    engine::JsonReader::Read(
        nlohmann::json::parse(R"({"modal": {"type": "Game.UI.Units.Profiles.ProfileModal, Game.Old"}})"),
        button, types);
    // The stored module "Game.Old" does not match the registered one, yet the class is found by
    // its full name. Writing then uses the registered module, so the text changes to "Game.UI".
    EXPECT_EQ(button.modal.Type(types), types.Find<ProfileModal>());
    EXPECT_EQ(engine::JsonWriter::Write(button, types)["modal"]["type"],
              "Game.UI.Units.Profiles.ProfileModal, Game.UI");

    engine::JsonReader::Read(nlohmann::json::parse(R"({"modal": {"type": "Game.UI.Gone, Game"}})"), button,
                             types);
    // An unresolved class gives a null type, but its text is kept, so the reference is not lost on
    // loading.
    EXPECT_EQ(button.modal.Type(types), nullptr);
    EXPECT_EQ(button.modal.ToString(), "Game.UI.Gone, Game");
}

TEST_F(SerializableTypeTest, ModulesAreRegisteredOrTakenFromTheFullName) {
    EXPECT_EQ(types.Find<Modal>()->Module(), "Game.UI");
    EXPECT_EQ(types.Find<ModalButton>()->Module(), "Game.Screens");
    EXPECT_EQ(SerializableType::ToDescriptor(types.Find<ModalButton>()), "Game.UI.ModalButton, Game.Screens");
}

TEST_F(SerializableTypeTest, TypeConstraintMatchesBaseAbstractnessAndPattern) {
    const auto* modal = types.Find<Modal>();
    const auto* profile = types.Find<ProfileModal>();
    const auto* view = types.Find<ProfileView>();
    // The pattern matches "ProfileModal" although it is in lower case and has a space before the
    // end anchor, so neither counts. The last argument is whether abstract types are allowed.
    const TypeConstraintAttribute modals(std::type_index(typeid(Modal)), "modal $", false);
    EXPECT_TRUE(modals.Match(profile));
    EXPECT_FALSE(modals.Match(modal)) << "abstract";
    EXPECT_FALSE(modals.Match(view)) << "not a Modal";
    EXPECT_FALSE(modals.Match(nullptr));
    EXPECT_TRUE(TypeConstraintAttribute(std::type_index(typeid(Modal)), "", true).Match(modal));
    // Without a base type and with an empty pattern, only the abstractness check is left.
    const TypeConstraintAttribute any(std::nullopt, "", false);
    EXPECT_TRUE(any.Match(view));
    EXPECT_FALSE(TypeConstraintAttribute(std::nullopt, "VIEW$", false).Match(profile));
    EXPECT_TRUE(TypeConstraintAttribute(std::nullopt, "VIEW$", false).Match(view));

    // AllowAbstract does not take part in equality.
    const TypeConstraintAttribute same(std::type_index(typeid(Modal)), "modal $", true);
    EXPECT_EQ(modals, same);
    // Values that compare equal must hash equally, or unordered containers would keep both. The
    // flag therefore has to stay out of the hash as well.
    EXPECT_EQ(std::hash<TypeConstraintAttribute>()(modals), std::hash<TypeConstraintAttribute>()(same));
    EXPECT_FALSE(modals == any);
}

}  // namespace
}  // namespace bw
