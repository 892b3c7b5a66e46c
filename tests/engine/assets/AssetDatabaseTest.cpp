/*
 * Checks how the asset database turns paths into shared objects and how it reports what it cannot
 * load. The first tests use the content folder and cover caching, references between assets and
 * loading whole folders. Two tables of failures follow: one reads faulty files from that content,
 * the other writes damaged files to a temporary folder, and both search the logged message for the
 * file and the reason.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/io/InputLimits.h"
#include "engine/log/ScopedCapture.h"
#include "support/TempFolder.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

class AssetDatabaseTest : public testing::Test {
protected:
    // The database is built while the registry is still empty, since members come before the
    // constructor's body. This works only as long as types are looked up when an asset is loaded.
    AssetDatabaseTest() { RegisterAssetTypes(types); }
    // Must stay above assets, whose initialiser takes it.
    TypeRegistry types;
    AssetDatabase assets{ContentDir(), types};
};

TEST_F(AssetDatabaseTest, LoadsByPathOnceAndEnablesAfterLoading) {
    auto ids = assets.Load<ParamIds>("Game/Data/Params/ParamIds");
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->names, (std::vector<std::string>{"Money", "Speed", "Hunger"}));
    EXPECT_EQ(ids->AssetPath(), "Game/Data/Params/ParamIds");
    EXPECT_EQ(ids->enables, 1);
    // The second load gives the same object, and the unchanged count below shows that it was not
    // enabled again.
    EXPECT_EQ(assets.Load<ParamIds>("Game/Data/Params/ParamIds"), ids);
    EXPECT_EQ(ids->enables, 1);
    EXPECT_TRUE(assets.Exists("Templates/Patient"));
    EXPECT_FALSE(assets.Exists("Templates/Nope"));
    // A path that climbs out of the root by ".." does not exist for the database.
    EXPECT_FALSE(assets.Exists("../content/Templates/Patient"));
}

TEST_F(AssetDatabaseTest, AssetReferencesBindByPath) {
    auto kitchen = assets.Load<ModuleInfo>("Game/Data/Modules/Kitchen");
    ASSERT_NE(kitchen, nullptr);
    // The reference leads to the same object that a load by path gives, not to a copy.
    EXPECT_EQ(kitchen->params.Get(), assets.Load<ParamIds>("Game/Data/Params/ParamIds").get());
}

TEST_F(AssetDatabaseTest, LoadsAllOfAFolderByTypeInPathOrder) {
    // Layout lies in this folder too but has no $type, so it is passed over. Laundry comes before
    // Kitchen because the order follows the paths and not the ids.
    auto modules = assets.LoadAll<ModuleInfo>("Game/Data/Modules");
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_EQ(modules[0]->id, "Bathroom");
    EXPECT_EQ(modules[1]->id, "Laundry");
    // Asking for the base type also gives derived assets. The cast to a reference throws if the
    // object is of another type, which fails the test.
    EXPECT_EQ(dynamic_cast<PremiumModuleInfo&>(*modules[1]).crystals, 5);
    EXPECT_EQ(modules[2]->id, "Kitchen");
    // The search goes down into subfolders, and asking for the derived type leaves out the plain
    // modules.
    EXPECT_EQ(assets.LoadAll<PremiumModuleInfo>("Game").size(), 1u);
}

struct Failure {
    const char* name;
    const char* path;
    // Each of these has to occur in the last error message.
    std::vector<std::string> texts;
};

class AssetFailures : public AssetDatabaseTest, public testing::WithParamInterface<Failure> {};

TEST_P(AssetFailures, AreLoggedWithFileAndField) {
    ScopedCapture capture;
    EXPECT_EQ(assets.LoadAsset(GetParam().path), nullptr);
    // The failing file is named last, after whatever it failed to reach.
    ASSERT_GE(capture->Count(LogLevel::Error), 1u);
    const std::string message = capture->Entries().back().message;
    for (const auto& text : GetParam().texts) EXPECT_NE(message.find(text), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AssetFailures,
    testing::Values(
        Failure{"WrongKind", "Broken/BadPrice", {"Broken/BadPrice.json", "'Price'", "expected a number"}},
        Failure{"MissingAsset",
                "Broken/MissingParams",
                {"Broken/MissingParams.json", "field 'Params': no asset at 'Game/Data/Params/Nope'"}},
        Failure{"MissingFile", "Game/Nope", {"Game/Nope.json", "no such file"}},
        Failure{"NoType", "Game/Data/Modules/Layout", {"Layout.json", "$type"}},
        Failure{"EscapingPath", "../content/Game/Data/Params/ParamIds", {"not a path inside"}}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// Content files that a damaged install or a hostile edit leaves: each is refused with the file named,
// before anything recursive reads it, and a folder scan passes over them.
struct DamagedContent {
    const char* name;
    // Receives the path at which to create the damaged entry; nothing exists there yet.
    std::function<void(const std::filesystem::path& file)> make;
    const char* text;
};

class DamagedContentFiles : public testing::TestWithParam<DamagedContent> {};

TEST_P(DamagedContentFiles, AreRefusedWithTheFileNamed) {
    // Declared first and therefore destroyed last, so the folder outlives the database that reads
    // from it.
    bw::test::TempFolder root;
    const std::filesystem::path file = root / "Damaged.json";
    GetParam().make(file);
    TypeRegistry types;
    RegisterAssetTypes(types);
    AssetDatabase assets(root.Path(), types);
    ScopedCapture capture;
    EXPECT_EQ(assets.LoadAsset("Damaged"), nullptr);
    EXPECT_EQ(assets.LoadTemplate("Damaged"), nullptr);
    // One error comes from each of the two loads, so a failure is reported again on the next
    // attempt. Only the last message, that of LoadTemplate, is examined below.
    ASSERT_EQ(capture->Count(LogLevel::Error), 2u);
    const std::string message = capture->Entries().back().message;
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().text), std::string::npos) << message;
    EXPECT_TRUE(assets.LoadAll<ModuleInfo>("").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedContentFiles,
    testing::Values(DamagedContent{"AFolder",
                                   [](const auto& file) { std::filesystem::create_directory(file); },
                                   "not a regular file"},
                    DamagedContent{"NestedTooDeep",
                                   [](const auto& file) {
                                       // The brackets balance, so the text is refused for its
                                       // depth of 10,000 and not for bad syntax.
                                       std::ofstream(file)
                                           << R"({"$type": "ModuleInfo", "x": )" << std::string(10'000, '[')
                                           << std::string(10'000, ']') << "}";
                                   },
                                   "nested deeper than 512"},
                    DamagedContent{"TooLarge",
                                   [](const auto& file) {
                                       // The temporary stream is closed at the end of this
                                       // statement, so the brace is written before the file is
                                       // resized.
                                       std::ofstream(file) << "{";
                                       // Growing the file to one byte over the limit tests the
                                       // bound without writing all that content.
                                       std::filesystem::resize_file(file,
                                                                    InputLimits::Content().maxBytes + 1);
                                   },
                                   "bytes are more than"}),
    [](const testing::TestParamInfo<DamagedContent>& info) { return std::string(info.param.name); });

}  // namespace
