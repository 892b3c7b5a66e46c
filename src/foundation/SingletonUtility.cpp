#include "foundation/SingletonUtility.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"
#include "foundation/ClassName.h"

namespace bw {

SingletonUtility::Run::Run(engine::World& world, engine::AssetDatabase& assets)
    : world(world), assets(assets), previous(Current()) {
    Current() = this;
}

SingletonUtility::Run::~Run() {
    lifetime.End();
    Current() = previous;
}

SingletonUtility::Run*& SingletonUtility::Current() {
    static Run* current = nullptr;
    return current;
}

bool SingletonUtility::IsApplicationQuit() {
    return Current() && Current()->isApplicationQuit;
}

void SingletonUtility::SetApplicationQuit() {
    if (Current()) Current()->isApplicationQuit = true;
}

engine::World* SingletonUtility::World() {
    return Current() ? &Current()->world : nullptr;
}

engine::AssetDatabase* SingletonUtility::Assets() {
    return Current() ? &Current()->assets : nullptr;
}

engine::LifetimeRef SingletonUtility::RunLife() {
    return Current() ? Current()->lifetime.Ref() : engine::LifetimeRef();
}

std::string SingletonUtility::AssetPathOf(const std::type_info& type) {
    std::string path = FullClassName(type);
    std::replace(path.begin(), path.end(), '.', '/');
    return path;
}

bool SingletonUtility::HasResource(const std::string& path) {
    engine::AssetDatabase* assets = Assets();
    return assets && !path.empty() && assets->Exists(path);
}

std::shared_ptr<engine::Asset> SingletonUtility::LoadAsset(const std::string& path) {
    if (!HasResource(path)) return nullptr;
    return Assets()->LoadAsset(path);
}

void SingletonUtility::LogNotOfClass(const std::string& path, const std::type_info& type) {
    engine::Log::Error("Asset '" + path + "' is not a " + engine::DemangledName(type));
}

}  // namespace bw
