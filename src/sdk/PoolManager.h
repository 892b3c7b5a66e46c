#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/IPoolable.h"

namespace bw::FastPool {

// A pool of objects made up front and lent out again and again; the free ones form a chain, so the last
// one returned is the first one lent. The pool owns every object it made.
template <class T>
class PoolManager {
    static_assert(std::is_base_of_v<IPoolable, T>);

public:
    PoolManager(int countObjects, std::function<std::unique_ptr<T>()> objectGenerator)
        : objectGenerator(std::move(objectGenerator)) {
        if (countObjects < 1) throw std::invalid_argument("a pool makes at least one object");
        for (int i = 0; i < countObjects; ++i) poolObjects.push_back(this->objectGenerator());
        for (size_t i = 0; i + 1 < poolObjects.size(); ++i)
            poolObjects[i]->SetNextInactiveObject(poolObjects[i + 1].get());
        firstInactiveObject = poolObjects.front().get();
        this->countObjects = countObjects;
    }

    // A free object, or a new one when none is free.
    T& Pop() {
        if (!firstInactiveObject) {
            poolObjects.push_back(objectGenerator());
            ++countObjects;
            return *poolObjects.back();
        }
        T* object = static_cast<T*>(firstInactiveObject);
        firstInactiveObject = object->NextInactiveObject();
        object->SetNextInactiveObject(nullptr);
        return *object;
    }

    // Resets the object and makes it the next one lent.
    void Push(T& object) {
        object.ResetStateObject();
        object.SetNextInactiveObject(firstInactiveObject);
        firstInactiveObject = &object;
    }

    int CountObjects() const { return countObjects; }

private:
    std::function<std::unique_ptr<T>()> objectGenerator;
    std::vector<std::unique_ptr<T>> poolObjects;
    int countObjects = 0;
    IPoolable* firstInactiveObject = nullptr;
};

}  // namespace bw::FastPool
