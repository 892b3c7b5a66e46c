#pragma once

#include <functional>
#include <vector>

#include "engine/objects/SceneObject.h"

namespace bw {

// Reusable scene components of one kind: an idle one is switched off and waits in the pool; Retain takes
// the last one released (or makes one), switched on. The pool neither limits its size nor destroys what
// it holds, and does not check releases: each retained item is released at most once by its user.
template <class T>
class SimplePool {
public:
    using ReleaseFunction = std::function<void(T*)>;
    // Makes a component that calls the release it is handed when it is done.
    using Creator = std::function<T*(ReleaseFunction)>;

    SimplePool(Creator creator, int prespawnCount) : creator(std::move(creator)) {
        if (prespawnCount >= 2) vacants.reserve(static_cast<size_t>(prespawnCount));
        for (int i = 0; i < prespawnCount; ++i) {
            T* item = Create();
            item->Object().SetActive(false);
            vacants.push_back(item);
        }
    }

    T* Retain() {
        T* item = nullptr;
        if (vacants.empty()) {
            item = Create();
        } else {
            item = vacants.back();
            vacants.pop_back();
        }
        item->Object().SetActive(true);
        return item;
    }

    void Release(T* item) {
        vacants.push_back(item);
        item->Object().SetActive(false);
    }

    const std::vector<T*>& Vacants() const { return vacants; }

private:
    T* Create() {
        return creator([this](T* item) { Release(item); });
    }

    Creator creator;
    std::vector<T*> vacants;
};

}  // namespace bw
