/*
 * Checks Manager, which creates a controller for a key through TryCreateController, holds it, and
 * raises events when it is added or removed. Units writes events and disposals into one journal,
 * so their order can be compared as a list. Profiles is a manager built on top of another: its
 * keys are the controllers of Units, and it spawns and despawns along with them.
 */
#include "framework/managers/Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/IDisposable.h"

namespace bw {
namespace {

// Records what happened to controllers, in order.
using Journal = std::vector<std::string>;

struct Unit {
    std::string name;
};

struct UnitController : engine::IDisposable {
    // In the initialisers the names in parentheses mean the parameters, so the move empties the
    // parameter and not the member. The journal is held by reference and must outlive the
    // controller.
    UnitController(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void Dispose() override { journal.push_back("dispose " + name); }
    std::string name;
    Journal& journal;
};

struct PlainController {
    int key;
};

class Units : public Manager<UnitController, std::string> {
public:
    explicit Units(Journal& journal) : journal(journal) {
        // The explicit this is needed because the constructor's parameter hides the member of the
        // same name, and the lambda captures this alone.
        OnAdded().AddListener([this](UnitController* c) { this->journal.push_back("added " + c->name); });
        OnRemoved().AddListener([this](UnitController* c) { this->journal.push_back("removed " + c->name); });
    }
    using Manager::Despawn;
    using Manager::Spawn;

protected:
    bool TryCreateController(const std::string& key, std::shared_ptr<UnitController>& controller) override {
        // Returning false tells the manager to hold nothing and raise no event for this key.
        if (key.empty()) return false;
        controller = std::make_shared<UnitController>(key, journal);
        return true;
    }

private:
    Journal& journal;
};

class Plain : public Manager<PlainController, int> {
public:
    using Manager::Despawn;
    using Manager::Spawn;

protected:
    bool TryCreateController(const int& key, std::shared_ptr<PlainController>& controller) override {
        controller = std::make_shared<PlainController>(PlainController{key});
        return true;
    }
};

// One profile per unit of the units manager.
struct Profile {
    // Not owned: the controller belongs to the units manager.
    UnitController* unit;
};

class Profiles : public Manager<Profile, UnitController*, Units> {
public:
    explicit Profiles(Units& units) : Manager(units) {}

protected:
    // The key is itself a pointer, so the parameter is a reference to a constant pointer; the unit
    // it points to can still be changed.
    bool TryCreateController(UnitController* const& key, std::shared_ptr<Profile>& controller) override {
        controller = std::make_shared<Profile>(Profile{key});
        return true;
    }
};

TEST(ManagerTest, SpawnHoldsAndDespawnDisposesAfterTheListeners) {
    Journal journal;
    Units units(journal);
    units.Spawn("ann");
    units.Spawn("");  // no controller: nothing changes
    UnitController* ann = nullptr;
    ASSERT_TRUE(units.TryGet("ann", ann));
    EXPECT_EQ(ann->name, "ann");
    EXPECT_EQ(units.Managed().size(), 1u);

    units.Despawn("bob");  // never spawned
    units.Despawn("ann");
    // Listeners are told before the disposal, so they still see a live controller and can read its
    // name. Neither the empty key nor the unknown "bob" leaves a line.
    EXPECT_EQ(journal, (Journal{"added ann", "removed ann", "dispose ann"}));
    EXPECT_FALSE(units.TryGet("ann", ann));
    // A failed lookup clears the output, so the caller is not left with the old pointer.
    EXPECT_EQ(ann, nullptr);
}

TEST(ManagerTest, ControllerThatIsNotDisposableIsJustRemoved) {
    Plain plain;
    plain.Spawn(1);
    plain.Spawn(2);
    std::vector<int> removed;
    // The key is copied inside the listener, while the controller is certain to exist.
    plain.OnRemoved().AddListener([&](PlainController* c) { removed.push_back(c->key); });
    plain.Despawn(1);
    EXPECT_EQ(removed, std::vector<int>{1});
    ASSERT_EQ(plain.Managed().size(), 1u);
    EXPECT_EQ(plain.Managed()[0]->key, 2);
}

TEST(ManagerTest, MirrorFollowsLaterAdditionsAndRemovalsOnly) {
    Journal journal;
    Units units(journal);
    units.Spawn("ann");
    {
        Profiles profiles(units);
        // "ann" was spawned before the mirror was built, and existing controllers are not taken
        // over.
        EXPECT_TRUE(profiles.Managed().empty());

        units.Spawn("bob");
        UnitController* bob = nullptr;
        ASSERT_TRUE(units.TryGet("bob", bob));
        Profile* profile = nullptr;
        // The lookup goes by the controller's address, not by its name.
        ASSERT_TRUE(profiles.TryGet(bob, profile));
        EXPECT_EQ(profile->unit, bob);

        units.Despawn("bob");
        EXPECT_TRUE(profiles.Managed().empty());
    }
    // The mirror is gone and no longer listens.
    units.Spawn("cy");
    // The two are "ann" and "cy". Had the mirror left its listeners attached, spawning "cy" would
    // have called into a destroyed object.
    EXPECT_EQ(units.Managed().size(), 2u);
}

}  // namespace
}  // namespace bw
