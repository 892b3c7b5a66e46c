/*
 * Registers a small family of classes under dotted names and checks what can be asked of them
 * afterwards: lookup by full name, short name or C++ type, kinship through bases and interfaces,
 * and creation by name. The registry learns kinship from the Base and Interface calls chained to
 * each registration. Each test fills a registry of its own, so names do not leak between tests.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"

using namespace bw::engine;

namespace {

struct IPriced {
    virtual ~IPriced() = default;
};
struct Info : IReflected {};
struct ModuleInfo : Info, IPriced {};
struct KitchenInfo : ModuleInfo {};
struct AbstractInfo : Info {
    // The pure virtual method keeps this class from being instantiated, which the CanCreate and
    // Create checks below rely on.
    virtual void Apply() = 0;
};
namespace other {
struct KitchenInfo : Info {};
}  // namespace other

TEST(TypeRegistry, NamesBasesInterfacesAndCreation) {
    TypeRegistry registry;
    registry.Register<Info>("Game.Framework.Info");
    registry.Register<ModuleInfo>("Game.Data.ModuleInfo").Base<Info>().Interface<IPriced>();
    registry.Register<KitchenInfo>("Game.Data.Kitchen.KitchenInfo").Base<ModuleInfo>();
    registry.Register<AbstractInfo>("Game.Data.AbstractInfo").Base<Info>();

    const TypeInfo* kitchen = registry.Find("Game.Data.Kitchen.KitchenInfo");
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->Name(), "KitchenInfo");
    EXPECT_EQ(registry.Find("KitchenInfo"), kitchen);
    EXPECT_EQ(registry.Find<KitchenInfo>(), kitchen);
    EXPECT_TRUE(kitchen->IsA<KitchenInfo>());
    EXPECT_TRUE(kitchen->IsA<Info>());
    // IPriced was registered on ModuleInfo alone, so the answer has to come through the base.
    EXPECT_TRUE(kitchen->IsA<IPriced>());
    EXPECT_FALSE(registry.Find<Info>()->IsA<ModuleInfo>());

    EXPECT_NE(dynamic_cast<KitchenInfo*>(registry.Create("KitchenInfo").get()), nullptr);
    EXPECT_NE(registry.Create<Info>("KitchenInfo"), nullptr);
    EXPECT_EQ(registry.Create<KitchenInfo>("ModuleInfo"), nullptr);
    EXPECT_FALSE(registry.Find<AbstractInfo>()->CanCreate());
    EXPECT_EQ(registry.Create("AbstractInfo"), nullptr);
    EXPECT_EQ(registry.Create("Missing"), nullptr);
    // ModuleInfo itself and KitchenInfo; Info and AbstractInfo do not derive from it.
    EXPECT_EQ(registry.All(typeid(ModuleInfo)).size(), 2u);
}

TEST(TypeRegistry, AShortNameTwoClassesShareMustBeSpelledInFull) {
    TypeRegistry registry;
    registry.Register<KitchenInfo>("Game.Data.KitchenInfo");
    registry.Register<other::KitchenInfo>("Game.Other.KitchenInfo");
    EXPECT_EQ(registry.Find("KitchenInfo"), nullptr);
    EXPECT_EQ(registry.Find("Game.Other.KitchenInfo"), registry.Find<other::KitchenInfo>());
}

}  // namespace
