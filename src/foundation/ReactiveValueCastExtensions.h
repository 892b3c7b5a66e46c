#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/Lifetime.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/Listener.h"
#include "foundation/ListenerKey.h"
#include "foundation/ReactiveValue.h"
#include "foundation/TypeName.h"

namespace bw {

namespace detail {
template <class V>
requires(!std::is_void_v<V>) V ReadWriteValueProbe(const IReadWriteReactive<V>*);
}  // namespace detail

// Reactive values of one number type seen as another, connected both ways, and the conversions between
// booleans, integers, floats and doubles that views use.
class ReactiveValueCastExtensions {
public:
    static int32_t BoolToInt(bool value) { return value ? 1 : 0; }
    static float BoolToFloat(bool value) { return value ? 1.0f : 0.0f; }
    static double BoolToDouble(bool value) { return value ? 1.0 : 0.0; }
    static bool IntToBool(int32_t value) { return value != 0; }
    static float IntToFloat(int32_t value) { return static_cast<float>(value); }
    static double IntToDouble(int32_t value) { return static_cast<double>(value); }
    // True when the magnitude exceeds 2^-12.
    static bool FloatToBool(float value);
    static bool DoubleToBool(double value);
    // Truncation toward zero.
    static int32_t FloatToInt(float value) { return static_cast<int32_t>(value); }
    static int32_t DoubleToInt(double value) { return static_cast<int32_t>(value); }
    static double FloatToDouble(float value) { return static_cast<double>(value); }
    static float DoubleToFloat(double value) { return static_cast<float>(value); }

    // A reactive value of TDst that follows `source` and writes back into it. The same type gives the
    // source itself, which must then be a ReactiveValue (else std::bad_cast). Pairs of double, float and
    // int are connected; any other pair logs an error and gives an unconnected value. Every call makes a
    // new view; a view holds its source and disconnects from it when destroyed.
    template <class TDst, class Source>
    static std::shared_ptr<ReactiveValue<TDst>> Cast(std::shared_ptr<Source> source) {
        using TSrc = decltype(detail::ReadWriteValueProbe(std::declval<const Source*>()));
        std::shared_ptr<IReadWriteReactive<TSrc>> readWrite = std::move(source);
        if constexpr (std::is_same_v<TSrc, TDst>) {
            auto same = std::dynamic_pointer_cast<ReactiveValue<TDst>>(readWrite);
            if (!same) throw std::bad_cast();
            return same;
        } else if constexpr (std::is_same_v<TSrc, double> && std::is_same_v<TDst, int32_t>) {
            return View<TSrc, TDst>(std::move(readWrite), &DoubleToInt, &IntToDouble);
        } else if constexpr (std::is_same_v<TSrc, double> && std::is_same_v<TDst, float>) {
            return View<TSrc, TDst>(std::move(readWrite), &DoubleToFloat, &FloatToDouble);
        } else if constexpr (std::is_same_v<TSrc, float> && std::is_same_v<TDst, int32_t>) {
            return View<TSrc, TDst>(std::move(readWrite), &FloatToInt, &IntToFloat);
        } else if constexpr (std::is_same_v<TSrc, float> && std::is_same_v<TDst, double>) {
            return View<TSrc, TDst>(std::move(readWrite), &FloatToDouble, &DoubleToFloat);
        } else if constexpr (std::is_same_v<TSrc, int32_t> && std::is_same_v<TDst, float>) {
            return View<TSrc, TDst>(std::move(readWrite), &IntToFloat, &FloatToInt);
        } else if constexpr (std::is_same_v<TSrc, int32_t> && std::is_same_v<TDst, double>) {
            return View<TSrc, TDst>(std::move(readWrite), &IntToDouble, &DoubleToInt);
        } else {
            LogUnsupported(NumberTypeName<TSrc>(), NumberTypeName<TDst>());
            return std::make_shared<ReactiveValue<TDst>>();
        }
    }

private:
    // The view: a full reactive value whose changes are written back into the source, and which follows
    // the source's changes. The exchange ends by itself, since equal writes raise nothing.
    template <class TSrc, class TDst>
    class ReactiveValueCasted final : public ReactiveValue<TDst> {
    public:
        ReactiveValueCasted(std::shared_ptr<IReadWriteReactive<TSrc>> source, TDst (*forward)(TSrc),
                            TSrc (*back)(TDst))
            : source(std::move(source)) {
            this->SetValue(forward(this->source->Value()));
            this->OnChanged().AddListener(Listener<const TDst&>(
                ListenerKey::Of<&SetSrcTag>(this), {},
                [this, back](const TDst& value) { this->source->SetValue(back(value)); }));
            this->source->OnChanged().AddListener(Listener<const TSrc&>(
                ListenerKey::Of<&SetDstTag>(this), life.Ref(),
                [this, forward](const TSrc& value) { this->SetValue(forward(value)); }));
        }
        ~ReactiveValueCasted() override {
            source->OnChanged().RemoveListener(ListenerKey::Of<&SetDstTag>(this));
            this->OnChanged().RemoveListener(ListenerKey::Of<&SetSrcTag>(this));
        }

    private:
        static void SetSrcTag() {}
        static void SetDstTag() {}

        std::shared_ptr<IReadWriteReactive<TSrc>> source;
        engine::Lifetime life;
    };

    template <class TSrc, class TDst>
    static std::shared_ptr<ReactiveValue<TDst>> View(std::shared_ptr<IReadWriteReactive<TSrc>> source,
                                                     TDst (*forward)(TSrc), TSrc (*back)(TDst)) {
        return std::make_shared<ReactiveValueCasted<TSrc, TDst>>(std::move(source), forward, back);
    }

    template <class T>
    static std::string NumberTypeName() {
        if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_same_v<T, int32_t>)
            return "int";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, double>)
            return "double";
        else
            return TypeName<T>();
    }

    static void LogUnsupported(const std::string& source, const std::string& target);
};

}  // namespace bw
