#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::QuestScreensTypes {

// The scene components of the quest screens and their companions, under the names the content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::QuestScreensTypes
