#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw::test {

// Identifier kinds of the test content (tests/fixtures/content/Test/Ids).
class TestIds;
class TestId : public ScriptableEnum<TestIds, TestId>::Entry {};
class TestIds : public ScriptableEnum<TestIds, TestId> {};

class ItemIds;
class ItemId : public ScriptableEnum<ItemIds, ItemId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "item"; }
};
class ItemIds : public ScriptableEnum<ItemIds, ItemId> {};

// A kind whose enumeration asset does not exist.
class MissingIds;
class MissingId : public ScriptableEnum<MissingIds, MissingId>::Entry {};
class MissingIds : public ScriptableEnum<MissingIds, MissingId> {};

inline void RegisterTestIds() {
    auto& types = engine::TypeRegistry::Shared();
    types.Register<TestId>("Test.Ids.TestId").Base<engine::Asset>();
    types.Register<TestIds>("Test.Ids.TestIds").Base<engine::Asset>();
    types.Register<ItemId>("Test.Ids.ItemId").Base<engine::Asset>();
    types.Register<ItemIds>("Test.Ids.ItemIds").Base<engine::Asset>();
    types.Register<MissingIds>("Test.Ids.MissingIds").Base<engine::Asset>();
}

}  // namespace bw::test
