#include "framework/scene_tools/DebugBoundingBox.h"

#include <gtest/gtest.h>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"

namespace bw {
namespace {

TEST(DebugBoundingBoxTest, CarriesItsAuthoredData) {
    engine::TypeRegistry types;
    DebugBoundingBox::Register(types);
    DebugBoundingBox box;
    EXPECT_EQ(box.color.a, 1.0f);
    EXPECT_EQ(box.bounds.size, glm::vec3(1.0f));
    EXPECT_FALSE(box.playmode);
    engine::JsonReader::Read(
        nlohmann::json::parse(R"({"color": "#FF000080", "bounds": {"center": [0, 1, 0]}, "playmode": true})"),
        box, types);
    EXPECT_EQ(box.color.g, 0.0f);
    EXPECT_EQ(box.bounds.center, glm::vec3(0, 1, 0));
    EXPECT_EQ(box.bounds.size, glm::vec3(1.0f));
    EXPECT_TRUE(box.playmode);
    EXPECT_EQ(engine::JsonWriter::Write(box, types)["color"], "#FF000080");
    EXPECT_NE(types.Find("Game.Utils.DebugBoundingBox"), nullptr);
}

}  // namespace
}  // namespace bw
