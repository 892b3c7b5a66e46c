/*
 * Runs a waiting line whose tickets belong to their holders, while the line keeps plain pointers
 * to them. Taking or returning a ticket raises OnChanged, which starts a frame loop if none runs;
 * the loop sorts once per frame and ends when the line is empty. Awake must have run for this, as
 * it builds the curve and makes the subscription. Tickets and line may go in either order, because
 * each side lets go of the other.
 */
#include "scene/modules/QueueView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/objects/HandleField.h"
#include "engine/tasks/Await.h"
#include "foundation/ExtensionsList.h"
#include "scene/modules/ObjectAnchor.h"

namespace bw {

// Leaves the line when disposed or destroyed, whichever comes first.
class QueueView::Ticket final : public IQueueTicket {
public:
    Ticket(QueueView& owner, std::function<float()> weightGetter, int32_t index)
        : owner(&owner),
          weightGetter(std::move(weightGetter)),
          index(index),
          position(owner.PlaceOf(index)) {}
    ~Ticket() override { Dispose(); }

    const IReadOnlyReactive<int32_t>& Index() const override { return index; }
    IReadOnlyReactive<int32_t>& Index() override { return index; }
    glm::vec3 WorldPosition() const override { return position; }

    void Dispose() override {
        // The owner is cleared before the call, so a second Dispose, or the destructor after it,
        // does nothing.
        if (QueueView* line = std::exchange(owner, nullptr)) line->Return(*this);
    }

    // Read once per sort; a weight that is not a number counts as none, so that
    // the order stays strict.
    float Weight() {
        if (!cachedWeight) {
            const float read = weightGetter ? weightGetter() : 0.0f;
            cachedWeight = std::isnan(read) ? 0.0f : read;
        }
        return *cachedWeight;
    }
    void ResetWeight() { cachedWeight.reset(); }
    void Place(int32_t k, glm::vec3 at) {
        // The position is set before the index, so whoever reacts to the new index already reads
        // the matching position.
        position = at;
        index.SetValue(k);
    }
    void ForgetLine() { owner = nullptr; }

private:
    QueueView* owner;
    std::function<float()> weightGetter;
    std::optional<float> cachedWeight;
    ReactiveValue<int32_t> index;
    glm::vec3 position;
};

// Holders may keep their tickets longer than the line lives; without this their Dispose would call
// into a destroyed line.
QueueView::~QueueView() {
    for (Ticket* ticket : tickets) ticket->ForgetLine();
}

void QueueView::Awake() {
    std::vector<Curve::AnchorRef> anchors;
    for (const auto& anchor : line) anchors.push_back(std::make_shared<ObjectAnchor>(anchor));
    curve.SetAnchors(anchors);
    changed = OnChanged.Subscribe([this] { EnsureUpdating(); });
}

void QueueView::RegisterUsable(engine::Handle<UsableModule> usable, float weight) {
    const WeightedUsable entry{std::move(usable), weight};
    // Highest first: an entry "below" another has the greater weight.
    const int found =
        ExtensionsList::BinarySearch(usables, entry, [](const WeightedUsable& a, const WeightedUsable& b) {
            return a.Weight > b.Weight ? -1 : (a.Weight < b.Weight ? 1 : 0);
        });
    // A negative result is the complement of the place to insert at. With weights 5, 3, 1 and a
    // new 4 the place is 1, which gives 5, 4, 3, 1.
    const int at = found >= 0 ? found : ~found;
    usables.insert(usables.begin() + at, entry);
}

std::vector<UsableModule*> QueueView::Usables() const {
    std::vector<UsableModule*> live;
    for (const auto& entry : usables) {
        if (UsableModule* usable = entry.Usable.Get()) live.push_back(usable);
    }
    return live;
}

// With a capacity of 4, index 0 stands at 0, index 1 at 0.25 and index 4 at 1.
glm::vec3 QueueView::PlaceOf(int32_t index) const {
    // A line without places has every ticket past its capacity: at the last
    // anchor.
    const float t = lineCapacity > 0 ? static_cast<float>(index) / static_cast<float>(lineCapacity) : 1.0f;
    return curve.At(t);
}

std::unique_ptr<IQueueTicket> QueueView::RetainTicket(std::function<float()> weightGetter) {
    auto ticket =
        std::make_unique<Ticket>(*this, std::move(weightGetter), static_cast<int32_t>(tickets.size()));
    // The ticket's index is the size before this push, so it starts last. It joins the list before
    // the event, because EnsureUpdating starts nothing for an empty line.
    tickets.push_back(ticket.get());
    OnChanged.Raise();
    return ticket;
}

void QueueView::Return(Ticket& ticket) {
    // The ticket is out of the list and counted before listeners hear of it, so they see the line
    // without it.
    std::erase(tickets, &ticket);
    ++returns;
    OnChanged.Raise();
}

void QueueView::EnsureUpdating() {
    if (updating || tickets.empty()) return;
    if (!life) life = engine::CancellationSource::LinkedTo(Life());
    // Set before the loop starts, so that further changes do not start a second one beside it.
    updating = true;
    UpdateLoop(life->Token()).Forget();
}

engine::Task<> QueueView::UpdateLoop(engine::CancellationToken token) {
    while (!tickets.empty()) {
        const bool waited = co_await engine::NextFrame(token).NoThrow();
        // Cancelled: the line is gone, and so is everything of it.
        if (!waited) co_return;
        Sort();
    }
    // Lets the next ticket taken start a new loop.
    updating = false;
}

// Tickets with indices 0, 1, 2 and weights 5, 0.5, 1 get the keys 5, 1.5, 3, so the old second
// becomes the head and the old head goes last. The stable sort keeps the present order for equal
// keys.
void QueueView::Sort() {
    // The weights are read from a copy: a holder asked for its weight may give
    // its ticket back.
    std::vector<std::pair<float, Ticket*>> keyed;
    const std::vector<Ticket*> snapshot = tickets;
    const uint64_t returnsBefore = returns;
    auto held = [this, returnsBefore](Ticket* ticket) {
        return returns == returnsBefore || std::ranges::find(tickets, ticket) != tickets.end();
    };
    for (Ticket* ticket : snapshot) ticket->ResetWeight();
    keyed.reserve(snapshot.size());
    for (Ticket* ticket : snapshot) {
        // A ticket returned by an earlier weight read may already be destroyed, so it must be
        // checked before it is used.
        if (!held(ticket)) continue;
        keyed.emplace_back(static_cast<float>(ticket->Index().Value()) + ticket->Weight(), ticket);
    }
    // A later weight read may have returned a ticket keyed before it. The check compares pointers
    // only and does not touch the ticket.
    std::erase_if(keyed, [&held](const auto& entry) { return !held(entry.second); });
    std::ranges::stable_sort(keyed, {}, &std::pair<float, Ticket*>::first);
    tickets.clear();
    for (auto& [key, ticket] : keyed) tickets.push_back(ticket);
    for (size_t k = 0; k < tickets.size(); ++k) {
        const auto index = static_cast<int32_t>(k);
        tickets[k]->Place(index, PlaceOf(index));
    }
}

void QueueView::Fields(engine::FieldVisitor& v) {
    v("lineCapacity", lineCapacity);
    v("line", line);
}

}  // namespace bw
