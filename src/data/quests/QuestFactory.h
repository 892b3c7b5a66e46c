#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bw {

// The argument dictionary of one quest cell: positional keys "0", "1", … and named keys.
using QuestArgs = std::map<std::string, std::string>;

// Keys that compare ignoring letter case.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// Creators of one kind of record by key; a creator gives none when its input does not make a record.
template <class TInput, class TOutput>
class Factory {
public:
    using Creator = std::function<std::shared_ptr<TOutput>(const TInput&)>;

    // A key that is registered already keeps its first creator.
    void Register(const std::string& key, Creator creator) { creators.emplace(key, std::move(creator)); }
    // False when no creator has the key or the creator gives none.
    bool TryCreate(std::string_view key, const TInput& input, std::shared_ptr<TOutput>& result) const {
        const auto found = creators.find(key);
        result = found != creators.end() ? found->second(input) : nullptr;
        return result != nullptr;
    }

private:
    std::map<std::string, Creator, CaseInsensitiveLess> creators;
};

}  // namespace bw
