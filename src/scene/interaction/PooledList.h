#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace bw {

// A temporary list rented from a pool of the element type and given back, emptied, when it goes out of
// scope (also on an exception), so that picking orders and shuffled lists allocate only while the pool
// grows. Nested rentals get lists of their own. Main thread only.
template <class T>
class PooledList {
public:
    PooledList() {
        auto& free = Free();
        if (free.empty()) return;
        list = std::move(free.back());
        free.pop_back();
    }
    ~PooledList() {
        list.clear();
        Free().push_back(std::move(list));
    }
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;

    std::vector<T>& operator*() { return list; }
    std::vector<T>* operator->() { return &list; }

private:
    static std::vector<std::vector<T>>& Free() {
        static std::vector<std::vector<T>> free;
        return free;
    }

    std::vector<T> list;
};

}  // namespace bw
