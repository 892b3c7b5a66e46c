/*
 * Runs ScriptableInfoExtensions against a hand-made asset to pin how an info list becomes a lookup
 * cache. Recache reads the list through Infos() and stores its result through SetNamedInfos, and
 * TryGet then answers from that stored cache, so a test has to call Recache after changing the
 * list. The captured log shows which records were left out.
 */
#include "framework/infos/ScriptableInfoExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/ScopedCapture.h"
#include "framework/infos/Info.h"

namespace bw {
namespace {

using engine::LogLevel;

struct Trait : Info<const std::string*> {
    using Info::Info;
};

// An info list with ids that are plain texts held elsewhere, compared by identity like identifier entries.
class TraitsInfo : public engine::Asset, public IScriptableInfo<Trait, const std::string*> {
public:
    // No value means there is no list, which Recache treats differently from an empty list.
    std::optional<InfoList> list = InfoList();
    // Has no value until the first Recache stores one.
    std::optional<InfoCache> cache;

    const InfoList* Infos() const override { return list ? &*list : nullptr; }
    const std::optional<InfoCache>& NamedInfos() const override { return cache; }
    void SetNamedInfos(std::optional<InfoCache> value) override { cache = std::move(value); }
};

class ScriptableInfoTest : public testing::Test {
protected:
    std::shared_ptr<Trait> Make(const std::string* id) { return std::make_shared<Trait>(id); }

    const std::string x = "x";
    const std::string y = "y";
    TraitsInfo asset;
    engine::ScopedCapture log;
};

TEST_F(ScriptableInfoTest, FirstRecordKeepsADuplicateIdAndBadRecordsAreSkipped) {
    // Records 0 and 4 enter the cache. Record 1 repeats the id of 0, record 2 is null and record 3
    // has a null id, which gives the three warnings below, in list order.
    asset.list = {Make(&x), Make(&x), nullptr, Make(nullptr), Make(&y)};
    ScriptableInfoExtensions::Recache(asset);

    ASSERT_TRUE(asset.cache);
    EXPECT_EQ(asset.cache->size(), 2u);
    Trait* found = nullptr;
    ASSERT_TRUE(ScriptableInfoExtensions::TryGet(asset, &x, found));
    EXPECT_EQ(found, (*asset.list)[0].get());

    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 3u);
    const std::string assetName = FullClassName<TraitsInfo>();
    const std::string traitName = FullClassName<Trait>();
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].message,
              assetName + ": " + traitName + "[1].Id=`x` is duplicate in `" + traitName + "`");
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(entries[1].message.rfind(assetName + ": Infos[2] = null in `", 0), 0u);
    EXPECT_EQ(entries[2].message.rfind(assetName + ": Infos[3].Id = null in `", 0), 0u);
}

TEST_F(ScriptableInfoTest, NoListLeavesTheCacheAndAnEmptyListEmptiesIt) {
    asset.list = {Make(&x)};
    ScriptableInfoExtensions::Recache(asset);
    asset.list.reset();
    ScriptableInfoExtensions::Recache(asset);
    // The size is still 1 because Recache without a list leaves the earlier cache in place.
    EXPECT_EQ(asset.cache->size(), 1u);

    asset.list.emplace();
    ScriptableInfoExtensions::Recache(asset);
    ASSERT_TRUE(asset.cache);
    EXPECT_TRUE(asset.cache->empty());
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ScriptableInfoTest, TryGetFailsWithoutCacheOrId) {
    Trait* found = nullptr;
    EXPECT_FALSE(ScriptableInfoExtensions::TryGet(asset, &x, found));
    asset.list = {Make(&x)};
    ScriptableInfoExtensions::Recache(asset);
    EXPECT_FALSE(ScriptableInfoExtensions::TryGet(asset, static_cast<const std::string*>(nullptr), found));
    // y is a valid id, but no record in the list carries it.
    EXPECT_FALSE(ScriptableInfoExtensions::TryGet(asset, &y, found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace bw
