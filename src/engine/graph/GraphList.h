#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/graph/GraphValue.h"

namespace bw::engine {

// The untyped list of the graphs. Held by shared pointer: C++ publishes a list in a variable and keeps
// working on the same list the graphs read and change.
class GraphList {
public:
    GraphList() = default;
    explicit GraphList(std::vector<GraphValue> items) : items(std::move(items)) {}
    static std::shared_ptr<GraphList> Make(std::vector<GraphValue> items = {}) {
        return std::make_shared<GraphList>(std::move(items));
    }

    size_t Count() const { return items.size(); }
    bool IsEmpty() const { return items.empty(); }
    const GraphValue& At(size_t index) const;
    void Set(size_t index, GraphValue value);
    void Add(GraphValue value) { items.push_back(std::move(value)); }
    void Insert(size_t index, GraphValue value);
    // Removes the first element equal to `value`; false when there is none.
    bool Remove(const GraphValue& value);
    void RemoveAt(size_t index);
    bool Contains(const GraphValue& value) const;
    void Clear() { items.clear(); }
    const std::vector<GraphValue>& Items() const { return items; }

private:
    void CheckIndex(size_t index, size_t size) const;
    std::vector<GraphValue> items;
};

}  // namespace bw::engine
