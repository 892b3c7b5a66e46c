#pragma once

#include "data/economy/StoreCategory.h"
#include "data/modules/ModuleId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalInfo.h"

namespace bw {

// The screen a tap on a module of one kind opens.
class IModuleModal : public engine::IReflected {
public:
    virtual const ModuleId* Id() const = 0;
    virtual const ModalInfo& Info() const = 0;
};

// A module's screen that opens with arguments of its own.
class IModuleModalWithArguments : public IModuleModal {
public:
    virtual IModalsController::Arguments Arguments() const = 0;
};

// The screen of a module kind, opened without arguments.
class SimpleModuleModal : public IModuleModal {
public:
    const ModuleId* id = nullptr;
    ModalInfo info;

    const ModuleId* Id() const override { return id; }
    const ModalInfo& Info() const override { return info; }
    void Fields(engine::FieldVisitor& v) override {
        v("id", id);
        v("info", info);
    }
};

// The shop, opened at the page of a module kind.
class ShopModuleModal final : public IModuleModalWithArguments {
public:
    const ModuleId* id = nullptr;
    ModalInfo info;
    StoreCategory category = StoreCategory::None;

    const ModuleId* Id() const override { return id; }
    const ModalInfo& Info() const override { return info; }
    IModalsController::Arguments Arguments() const override { return {ModalArgument::Hold(category)}; }
    void Fields(engine::FieldVisitor& v) override {
        v("id", id);
        v("info", info);
        v("category", category);
    }
};

}  // namespace bw
