/*
 * Checks that Resources loads text and JSON from under its root folder and gives nothing for paths
 * that lead outside it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "support/TempFolder.h"

using namespace bw::engine;
using bw::test::TempFolder;

TEST(Resources, LoadsTextAndJsonByRelativePath) {
    TempFolder content;
    ASSERT_TRUE(FileSystem::CreateFolder(content / "texts").Ok());
    ASSERT_TRUE(FileSystem::WriteNew(content / "texts/en.json", R"({"hello":"Hello"})").Ok());
    ASSERT_TRUE(FileSystem::WriteNew(content / "broken.json", "{").Ok());
    const Resources resources(content.Path());

    EXPECT_EQ(resources.LoadText("texts/en.json"), R"({"hello":"Hello"})");
    // Going up is allowed as long as the resolved path stays inside the root.
    EXPECT_EQ(resources.LoadText("texts/../texts/en.json"), R"({"hello":"Hello"})");
    const auto json = resources.LoadJson("texts/en.json");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["hello"], "Hello");
    EXPECT_TRUE(resources.Exists("texts/en.json"));

    // Started after the successful loads, so the two entries are the missing file and the JSON
    // that does not parse.
    ScopedCapture capture;
    EXPECT_FALSE(resources.LoadText("texts/missing.json").has_value());
    EXPECT_FALSE(resources.LoadJson("broken.json").has_value());
    EXPECT_EQ(capture->Entries().size(), 2u) << "each failure is logged";
}

TEST(Resources, RefusesPathsThatLeaveTheContentFolder) {
    TempFolder outer;
    ASSERT_TRUE(FileSystem::CreateFolder(outer / "content").Ok());
    // The file really exists beside the root, so an empty result means refusal and not absence.
    ASSERT_TRUE(FileSystem::WriteNew(outer / "secret.txt", "no").Ok());
    const Resources resources(outer / "content");
    ScopedCapture capture;
    // The second path goes down one folder and up two; an absolute path would replace the root
    // when joined to it.
    for (const char* path : {"../secret.txt", "a/../../secret.txt", "/etc/hostname", ""}) {
        EXPECT_FALSE(resources.Resolve(path).has_value()) << path;
        EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
    }
}

TEST(Resources, TheBuildTreeHoldsTheServicesData) {
    const Resources resources(Resources::DefaultRoot());
    EXPECT_TRUE(resources.LoadJson("services/remote-config.json").has_value());
}
