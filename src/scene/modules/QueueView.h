#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/IDisposable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "framework/math/Curve.h"

namespace bw {

class UsableModule;

// A place in a waiting line; giving it back (disposing or destroying it) leaves the line.
class IQueueTicket : public engine::IDisposable {
public:
    virtual const IReadOnlyReactive<int32_t>& Index() const = 0;
    virtual IReadOnlyReactive<int32_t>& Index() = 0;
    virtual glm::vec3 WorldPosition() const = 0;
};

// A waiting line of `lineCapacity` places along a curve through its anchor objects (`line`), leading to
// the usable modules registered in it, highest weight first. Every frame while it holds tickets the line
// re-sorts them by index plus weight (a holder's weight is how far it still has to walk), so that a holder
// still far from its place can be overtaken, and renumbers them from the head: index k stands at
// parameter k / lineCapacity of the curve, an index at or past the capacity at its last anchor.
class QueueView final : public engine::Component {
public:
    struct WeightedUsable {
        engine::Handle<UsableModule> Usable;
        float Weight = 0;
    };

    int32_t lineCapacity = 0;
    std::vector<engine::Handle<engine::SceneObject>> line;

    ~QueueView() override;

    // Kept ordered by weight, highest first; a new entry goes before those of its weight.
    void RegisterUsable(engine::Handle<UsableModule> usable, float weight);
    // The registered modules that still exist, in line order.
    std::vector<UsableModule*> Usables() const;
    // A place at the end of the line; `weightGetter` gives the holder's weight when the line sorts.
    std::unique_ptr<IQueueTicket> RetainTicket(std::function<float()> weightGetter);
    size_t TicketCount() const { return tickets.size(); }
    // The point of the curve for a ticket index.
    glm::vec3 PlaceOf(int32_t index) const;

    // Raised when a ticket is taken or given back.
    Event<> OnChanged;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    class Ticket;

    void Return(Ticket& ticket);
    void EnsureUpdating();
    engine::Task<> UpdateLoop(engine::CancellationToken token);
    void Sort();

    Curve curve;
    std::vector<WeightedUsable> usables;
    std::vector<Ticket*> tickets;
    // Tickets given back so far: a sort looks for the ones still held only when some went meanwhile.
    uint64_t returns = 0;
    std::optional<engine::CancellationSource> life;
    bool updating = false;
    engine::Subscription changed;
};

}  // namespace bw
