/*
 * Builds a location's module tree from its layout in two passes. The first registers the modules,
 * the second initialises them, so a forced target may stand later in the layout than the module
 * that names it.
 */
#include "logic/locations/LocationLayoutLoader.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace bw {

namespace {

ModuleController* Find(LocationModules& modules, const std::string& text, const LocationLayout& layout) {
    const ModuleDescriptor descriptor(text);
    ModuleController* found = nullptr;
    if (!modules.TryGet(descriptor, found))
        engine::Log::Error("Location layout " + layout.AssetPath() + ": no module '" + text +
                           "' before this one");
    return found;
}

}  // namespace

void LocationLayoutLoader::Load(const LocationLayout& layout, LocationModules& modules) {
    std::vector<ModuleController*> registered;
    std::vector<const LocationLayout::ModuleView*> views;
    for (const LocationLayout::ModuleView& view : layout.Modules()) {
        // The root is the location's own: its entry lists the location-wide params.
        if (view.module == ModuleIds::Root()) {
            for (const ParamId* id : view.params) modules.RootModule().TryAddParam(id, 0);
            continue;
        }
        // Parents are looked up during the first pass, so a parent must be listed before its
        // children. One that is not found is logged, and the module is then registered with a null
        // parent.
        ModuleController* parent = view.parent.empty() ? nullptr : Find(modules, view.parent, layout);
        ModuleController* module =
            modules.Register(ModuleDescriptor(view.module, view.index), parent, view.params);
        if (!module) continue;
        // Both lists grow together and only for modules that were registered, which lets the
        // second pass find a module's view by the same position.
        views.push_back(&view);
        registered.push_back(module);
    }
    modules.RootModule().PostInit({});
    std::vector<ModuleController*> initialised;
    for (size_t i = 0; i < registered.size(); ++i) {
        // A view listed twice names one module, which is initialised once.
        if (std::ranges::find(initialised, registered[i]) != initialised.end()) continue;
        initialised.push_back(registered[i]);
        std::vector<ModuleController*> targets;
        for (const std::string& target : views[i]->forcedTargets) {
            // A target that cannot be found is logged and left out; the module is initialised with
            // the rest.
            if (ModuleController* module = Find(modules, target, layout)) targets.push_back(module);
        }
        registered[i]->PostInit(std::move(targets));
    }
    modules.FinishRegistration();
}

}  // namespace bw
