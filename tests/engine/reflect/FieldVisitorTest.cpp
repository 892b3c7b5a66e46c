/*
 * Saves and loads one record holding the supported kinds of field and checks the JSON, the
 * restored values and the errors. A type lists its members once in Fields(), and the same list
 * serves JsonWriter and JsonReader, so names and order are shared by both directions. TypeRegistry
 * ties classes to the names stored under "$type", and ObjectReferences turns handles into paths
 * below given root objects and back. Loaded references are bound in a separate last step,
 * BindAll(), after reading.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectReferences.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"

using namespace bw::engine;

namespace {

// A value that visits itself, as the reactive values do: stored as its plain value, and a load is one set.
template <class T>
class Cell {
public:
    T value{};
    int sets = 0;
    // The value goes through a copy, so that a load ends in a single assignment, counted in sets.
    // When the visitor returns false, as for a member absent from the JSON, the old value stays
    // and no set is counted.
    bool VisitField(FieldVisitor& v, std::string_view name) {
        T copy = value;
        if (!v(name, copy)) return false;
        if (v.IsLoading()) {
            value = copy;
            ++sets;
        }
        return true;
    }
};

enum class Mode { Fast, Random, Nearest };

// A plain struct without the reflected base: a matching Fields() is enough to be visited as a
// nested value, but it has no stored class name.
struct Grade {
    double price = 0;
    int level = 0;
    void Fields(FieldVisitor& v) {
        v("Price", price);
        v("Level", level);
    }
};

struct Effect : IReflected {
    std::string param;
    void Fields(FieldVisitor& v) override { v("Param", param); }
};
struct MultiplyEffect : Effect {
    float factor = 1;
    void Fields(FieldVisitor& v) override {
        // The base members are visited only because of this call; without it "Param" would be
        // neither saved nor loaded for this class.
        Effect::Fields(v);
        v("Factor", factor);
    }
};
// Reflected and registered, but not an Effect, so naming it as the class of an effect has to fail.
struct Unrelated : IReflected {};

struct Record : IReflected {
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    uint32_t unsignedCount = 0;
    float ratio = 0;
    double money = 0;
    std::string text;
    Mode mode = Mode::Fast;
    Grade grade;
    std::vector<int> ids;
    std::vector<bool> switches;
    std::vector<Grade> grades;
    std::map<std::string, double> balances;
    std::map<int, std::string> names;
    std::optional<int> maybe;
    // Left empty when saving, as the counterpart of the optional above that holds a value.
    std::optional<int> nothing;
    Cell<double> reactive;
    std::map<std::string, Cell<int>> reactiveDictionary;
    std::unique_ptr<Effect> effect;
    std::unique_ptr<Effect> noEffect;
    std::vector<std::shared_ptr<Effect>> effects;
    Handle<SceneObject> target;
    Handle<Component> targetComponent;

    // The strings are the stored names and need not match the C++ ones. Changing one means that
    // values saved under the old name are no longer found and the member silently keeps its
    // default.
    void Fields(FieldVisitor& v) override {
        v("Flag", flag);
        v("Count", count);
        v("Big", big);
        v("Unsigned", unsignedCount);
        v("Ratio", ratio);
        v("Money", money);
        v("Text", text);
        v("Mode", mode);
        v("Grade", grade);
        v("Ids", ids);
        v("Switches", switches);
        v("Grades", grades);
        v("Balances", balances);
        v("Names", names);
        v("Maybe", maybe);
        v("Nothing", nothing);
        v("$", reactive);
        v("ReactiveDictionary", reactiveDictionary);
        v("Effect", effect);
        v("NoEffect", noEffect);
        v("Effects", effects);
        v("Target", target);
        v("TargetComponent", targetComponent);
    }
};

struct Tagged : Component {};

class FieldVisitorTest : public testing::Test {
protected:
    FieldVisitorTest() {
        types.Register<Effect>("Game.Params.Effect");
        // Base<> tells the registry the parent class, so that this class is accepted where a
        // pointer to the parent is stored.
        types.Register<MultiplyEffect>("Game.Params.MultiplyEffect").Base<Effect>();
        types.Register<Unrelated>("Game.Unrelated");
        types.Register<Tagged>("Game.Tagged").Base<Component>();
    }

    TypeRegistry types;
    // Clock, loop and world each refer to the one before, so this order of declaration also
    // ensures that they are destroyed in reverse.
    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};
};

TEST_F(FieldVisitorTest, EveryFieldKindRoundTrips) {
    SceneObject& root = world.CreateObject("Root");
    SceneObject& leaf = world.CreateObject("Leaf", &world.CreateObject("Mid", &root));
    leaf.AddComponent<Tagged>();
    // Two components of the same class on one object, so a path with only the class name would be
    // ambiguous; the second one is saved with the index [1].
    Tagged& second = leaf.AddComponent<Tagged>();

    Record original;
    original.flag = true;
    original.count = -7;
    // Beyond 32 bits, and the unsigned value below exceeds the largest int, 2147483647, so passing
    // either through an int would show.
    original.big = 1LL << 40;
    original.unsignedCount = 4000000000u;
    original.ratio = 0.5f;
    original.money = 1234.25;
    original.text = "Приёмная";
    original.mode = Mode::Nearest;
    original.grade = {9.5, 3};
    original.ids = {3, 1, 2};
    original.switches = {true, false};
    original.grades = {{1, 1}, {2, 2}};
    original.balances = {{"Soft", 10}, {"Hard", 2.5}};
    // JSON keys are text, so integer keys are written as "2" and "10" and must be parsed back into
    // numbers.
    original.names = {{2, "two"}, {10, "ten"}};
    original.maybe = 5;
    original.reactive.value = 42.5;
    original.reactiveDictionary["Money"].value = 7;
    auto multiply = std::make_unique<MultiplyEffect>();
    multiply->param = "Speed";
    multiply->factor = 2;
    original.effect = std::move(multiply);
    // A null inside a list has to keep its place, otherwise later elements would shift.
    original.effects = {std::make_shared<Effect>(), nullptr};
    original.target = Handle<SceneObject>(leaf);
    original.targetComponent = Handle<Component>(&second);

    // Paths start with the name of a root given here, so the root's own name is part of
    // "Root/Mid/Leaf".
    ObjectReferences writeReferences(types, {&root});
    const nlohmann::json saved = JsonWriter::Write(original, types, &writeReferences);
    EXPECT_EQ(saved["$"], 42.5);
    EXPECT_EQ(saved["Effect"]["$type"], "Game.Params.MultiplyEffect");
    EXPECT_TRUE(saved["NoEffect"].is_null());
    EXPECT_EQ(saved["Target"], "Root/Mid/Leaf");
    EXPECT_EQ(saved["TargetComponent"], "Root/Mid/Leaf:Game.Tagged[1]");
    EXPECT_EQ(saved["Names"]["10"], "ten");

    Record loaded;
    // Set beforehand to prove that an empty optional is stored explicitly: a member missing from
    // the JSON would leave this 3 in place.
    loaded.nothing = 3;
    ObjectReferences readReferences(types, {&root});
    JsonReader::Read(saved, loaded, types, &readReferences);
    // Handles get their targets here; the result lists the references that could not be bound, so
    // it must be empty.
    EXPECT_TRUE(readReferences.BindAll().empty());

    // Saving the loaded record again compares all fields in one go. The checks after it cover what
    // equal JSON cannot show, such as the number of sets and the identity of the referenced
    // objects.
    EXPECT_EQ(JsonWriter::Write(loaded, types, &writeReferences), saved);
    EXPECT_EQ(loaded.unsignedCount, 4000000000u);
    EXPECT_EQ(loaded.text, "Приёмная");
    EXPECT_EQ(loaded.mode, Mode::Nearest);
    EXPECT_EQ(loaded.grades[1].price, 2);
    EXPECT_FALSE(loaded.nothing.has_value());
    EXPECT_EQ(loaded.reactive.sets, 1);
    EXPECT_EQ(loaded.reactiveDictionary["Money"].value, 7);
    // The member is declared as a pointer to Effect; the cast succeeds only if the class named in
    // "$type" was created.
    auto* effect = dynamic_cast<MultiplyEffect*>(loaded.effect.get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->param, "Speed");
    EXPECT_EQ(loaded.effects[1], nullptr);
    EXPECT_EQ(loaded.target.Get(), &leaf);
    EXPECT_EQ(loaded.targetComponent.Get(), &second);
}

TEST_F(FieldVisitorTest, MissingMembersKeepTheirValues) {
    Record record;
    record.count = 9;
    record.text = "kept";
    // Only one member is present, and as an integer: it is accepted for a double, while everything
    // absent keeps its earlier value.
    JsonReader::Read(nlohmann::json{{"Money", 3}}, record, types);
    EXPECT_EQ(record.count, 9);
    EXPECT_EQ(record.text, "kept");
    EXPECT_EQ(record.money, 3);
    EXPECT_EQ(record.reactive.sets, 0);
}

// The field must match the reported path exactly; the problem need only occur somewhere in the
// message.
struct BadCase {
    const char* name;
    nlohmann::json stored;
    std::string field;
    std::string problem;
};

class FieldErrors : public FieldVisitorTest, public testing::WithParamInterface<BadCase> {};

TEST_P(FieldErrors, NameTheMemberAndTheProblem) {
    Record record;
    try {
        JsonReader::Read(GetParam().stored, record, types);
        // Reached when reading accepts the bad value. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "no error";
    } catch (const FieldError& error) {
        EXPECT_EQ(error.Field(), GetParam().field);
        EXPECT_NE(error.Problem().find(GetParam().problem), std::string::npos) << error.Problem();
    }
}

// Each row spoils one member. The path grows with the nesting: in ListElement the first grade is
// valid and the second has text as its price, giving "Grades[1].Price", and a bad dictionary key
// is appended as "Names.x". The last row fails because the read is given no ObjectReferences to
// resolve the path with.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldErrors,
    testing::Values(BadCase{"TextForNumber", {{"Count", "x"}}, "Count", "expected an integer"},
                    BadCase{"FractionForInteger", {{"Count", 1.5}}, "Count", "expected an integer"},
                    BadCase{"OutOfRange", {{"Count", 1LL << 40}}, "Count", "out of range"},
                    BadCase{"NegativeUnsigned", {{"Unsigned", -1}}, "Unsigned", "non-negative"},
                    BadCase{"ListElement",
                            {{"Grades", nlohmann::json::array({{{"Price", 1}}, {{"Price", "dear"}}})}},
                            "Grades[1].Price",
                            "expected a number"},
                    BadCase{"PlainListElement", {{"Ids", {1, "two"}}}, "Ids[1]", "expected an integer"},
                    BadCase{"NotAList", {{"Ids", 3}}, "Ids", "expected a list"},
                    BadCase{"DictionaryKey", {{"Names", {{"x", "y"}}}}, "Names.x", "not a number"},
                    BadCase{
                        "UnknownClass", {{"Effect", {{"$type", "Game.Nope"}}}}, "Effect", "unknown class"},
                    BadCase{"WrongClass", {{"Effect", {{"$type", "Game.Unrelated"}}}}, "Effect", "is not a"},
                    BadCase{"NoType", {{"Effect", nlohmann::json::object()}}, "Effect", "\"$type\""},
                    BadCase{"ReferenceWithoutFile", {{"Target", "Root"}}, "Target", "outside of a"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(FieldVisitorTest, SavingAnUnregisteredPolymorphicMemberFails) {
    // Derives from Effect but is unknown to the registry, so there is no name to store. Saving
    // must throw instead of writing it as a plain Effect, which would load as the wrong class.
    struct Local : Effect {};
    Record record;
    record.effect = std::make_unique<Local>();
    EXPECT_THROW(JsonWriter::Write(record, types), FieldError);
}

TEST_F(FieldVisitorTest, AReferenceOutsideTheFileCannotBeSaved) {
    SceneObject& inside = world.CreateObject("Inside");
    SceneObject& outside = world.CreateObject("Outside");
    Record record;
    record.target = Handle<SceneObject>(outside);
    // The second object is not below the only root, so no path can express it, and the error has
    // to name the member that holds the handle.
    ObjectReferences references(types, {&inside});
    try {
        JsonWriter::Write(record, types, &references);
        FAIL() << "no error";
    } catch (const FieldError& error) {
        EXPECT_EQ(error.Field(), "Target");
    }
}

}  // namespace
