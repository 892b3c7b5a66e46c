/*
 * Reads a DebugBoundingBox from JSON through the type registry, writes it back and reads that
 * again. The type has to be registered before the reader or writer is used with it.
 */
#include "framework/scene_tools/DebugBoundingBox.h"

#include <gtest/gtest.h>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"

namespace bw {
namespace {

TEST(DebugBoundingBoxTest, CarriesItsAuthoredData) {
    engine::TypeRegistry types;
    DebugBoundingBox::Register(types);
    // The bounds are authored only in part: the centre is given, the size has to stay at one.
    DebugBoundingBox box;
    // What is not authored keeps its default: the unit box, opaque, hidden in play mode.
    engine::JsonReader::Read(
        nlohmann::json::parse(R"({"color": "#FF000080", "bounds": {"center": [0, 1, 0]}, "playmode": true})"),
        box, types);
    EXPECT_EQ(box.color.g, 0.0f);
    EXPECT_EQ(box.bounds.center, glm::vec3(0, 1, 0));
    EXPECT_EQ(box.bounds.size, glm::vec3(1.0f));
    EXPECT_TRUE(box.playmode);
    // The alpha 80 is 128 / 255, about 0.502, as a float; it must come back as the same two
    // digits.
    EXPECT_EQ(engine::JsonWriter::Write(box, types)["color"], "#FF000080");
    DebugBoundingBox plain;
    engine::JsonReader::Read(nlohmann::json::parse(R"({"bounds": {}})"), plain, types);
    EXPECT_EQ(plain.color.a, 1.0f);
    EXPECT_EQ(plain.bounds.size, glm::vec3(1.0f));
    EXPECT_FALSE(plain.playmode);

    DebugBoundingBox copy;
    engine::JsonReader::Read(engine::JsonWriter::Write(box, types), copy, types);
    EXPECT_EQ(copy.color.r, box.color.r);
    EXPECT_EQ(copy.bounds.center, box.bounds.center);
    EXPECT_TRUE(copy.playmode) << "what it writes it reads back";
    EXPECT_NE(types.Find("Game.Utils.DebugBoundingBox"), nullptr);
}

}  // namespace
}  // namespace bw
