#include "engine/reflect/JsonReader.h"

#include <cmath>
#include <limits>

#include "engine/reflect/AppendIndex.h"
#include "engine/reflect/FieldError.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace bw::engine {

JsonReader::JsonReader(const nlohmann::json& source, const TypeRegistry& types,
                       IReferenceResolver* references)
    : types(types), references(references) {
    frames.push_back({&source, {}});
}

void JsonReader::Read(const nlohmann::json& source, IReflected& record, const TypeRegistry& types,
                      IReferenceResolver* references) {
    if (!source.is_object())
        throw FieldError("", std::string("expected an object, found ") + source.type_name());
    JsonReader reader(source, types, references);
    record.Fields(reader);
}

const nlohmann::json* JsonReader::Find(std::string_view name) {
    Frame& frame = frames.back();
    if (frame.node->is_array()) {
        if (frame.next >= frame.node->size()) return nullptr;
        return &(*frame.node)[frame.next++];
    }
    auto found = frame.node->find(name);
    return found == frame.node->end() ? nullptr : &*found;
}

void JsonReader::Mismatch(std::string_view name, const nlohmann::json& found, const char* expected) const {
    // Inside a list Find has already moved past the element that was read.
    const Frame& current = frames.back();
    std::string path = FieldPath(name);
    if (current.node->is_array()) {
        path = Prefix();
        AppendIndex(path, current.next - 1);
    }
    throw FieldError(path, std::string("expected ") + expected + ", found " + found.type_name());
}

bool JsonReader::Value(std::string_view name, bool& value) {
    const nlohmann::json* stored = Find(name);
    if (!stored) return false;
    if (!stored->is_boolean()) Mismatch(name, *stored, "a boolean");
    value = stored->get<bool>();
    return true;
}

bool JsonReader::Value(std::string_view name, int64_t& value) {
    const nlohmann::json* stored = Find(name);
    if (!stored) return false;
    if (stored->is_number_unsigned()) {
        const auto unsignedValue = stored->get<uint64_t>();
        if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            Mismatch(name, *stored, "an integer in range");
        }
        value = static_cast<int64_t>(unsignedValue);
    } else if (stored->is_number_integer()) {
        value = stored->get<int64_t>();
    } else if (stored->is_number_float()) {
        const double number = stored->get<double>();
        if (std::trunc(number) != number || std::fabs(number) > 9.2e18) Mismatch(name, *stored, "an integer");
        value = static_cast<int64_t>(number);
    } else {
        Mismatch(name, *stored, "an integer");
    }
    return true;
}

bool JsonReader::Value(std::string_view name, uint64_t& value) {
    const nlohmann::json* stored = Find(name);
    if (!stored) return false;
    if (stored->is_number_unsigned()) {
        value = stored->get<uint64_t>();
    } else if (stored->is_number_integer() && stored->get<int64_t>() >= 0) {
        value = static_cast<uint64_t>(stored->get<int64_t>());
    } else if (stored->is_number_float() && stored->get<double>() >= 0 &&
               std::trunc(stored->get<double>()) == stored->get<double>() && stored->get<double>() < 1.8e19) {
        value = static_cast<uint64_t>(stored->get<double>());
    } else {
        Mismatch(name, *stored, "a non-negative integer");
    }
    return true;
}

bool JsonReader::Value(std::string_view name, double& value) {
    const nlohmann::json* stored = Find(name);
    if (!stored) return false;
    if (!stored->is_number()) Mismatch(name, *stored, "a number");
    value = stored->get<double>();
    return true;
}

bool JsonReader::Value(std::string_view name, std::string& value) {
    const nlohmann::json* stored = Find(name);
    if (!stored) return false;
    if (!stored->is_string()) Mismatch(name, *stored, "a text");
    value = stored->get_ref<const std::string&>();
    return true;
}

bool JsonReader::Value(std::string_view name, DateTime& value) {
    const Frame& frame = frames.back();
    const nlohmann::json* stored = nullptr;
    if (frame.node->is_array()) {
        if (frame.next < frame.node->size()) stored = &(*frame.node)[frame.next];
    } else if (auto found = frame.node->find(name); found != frame.node->end()) {
        stored = &*found;
    }
    if (!stored) return false;
    if (stored->is_string()) return FieldVisitor::Value(name, value);
    const std::string path = FieldPath(name);
    Find(name);
    const auto milliseconds =
        stored->is_object() && stored->size() == 1 ? stored->find("$date") : stored->end();
    if (milliseconds == stored->end() || !milliseconds->is_number_integer())
        Mismatch(name, *stored, "a date-time");
    const int64_t epoch = DateTime::UnixEpoch().Ticks();
    const int64_t count = milliseconds->get<int64_t>();
    // Within the years 1 to 9999 before the multiplication, which then cannot overflow.
    if (count < -epoch / TimeSpan::TicksPerMillisecond ||
        count > (DateTime::MaxTicks - epoch) / TimeSpan::TicksPerMillisecond) {
        throw FieldError(path, "date-time " + std::to_string(count) + " ms out of range");
    }
    value = DateTime(epoch + count * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
    return true;
}

bool JsonReader::Null(std::string_view name, bool& isNull) {
    Frame& frame = frames.back();
    const nlohmann::json* stored = nullptr;
    if (frame.node->is_array()) {
        // Peek: the value itself is read by the visit that follows.
        if (frame.next < frame.node->size()) stored = &(*frame.node)[frame.next];
        if (stored && stored->is_null()) ++frame.next;
    } else {
        auto found = frame.node->find(name);
        if (found != frame.node->end()) stored = &*found;
    }
    if (!stored) return false;
    isNull = stored->is_null();
    return true;
}

bool JsonReader::BeginRecord(std::string_view name) {
    const nlohmann::json* stored = Find(name);
    if (!stored || stored->is_null()) return false;
    if (!stored->is_object()) Mismatch(name, *stored, "an object");
    frames.push_back({stored, std::string(name)});
    return true;
}

bool JsonReader::BeginList(std::string_view name, size_t& count) {
    const nlohmann::json* stored = Find(name);
    if (!stored || stored->is_null()) return false;
    if (!stored->is_array()) Mismatch(name, *stored, "a list");
    count = stored->size();
    frames.push_back({stored, std::string(name)});
    return true;
}

bool JsonReader::BeginDictionary(std::string_view name, std::vector<std::string>& keys) {
    const nlohmann::json* stored = Find(name);
    if (!stored || stored->is_null()) return false;
    if (!stored->is_object()) Mismatch(name, *stored, "a dictionary");
    keys.clear();
    for (const auto& entry : stored->items()) keys.push_back(entry.key());
    frames.push_back({stored, std::string(name)});
    return true;
}

std::string JsonReader::Prefix() const {
    std::string path;
    for (size_t i = 1; i < frames.size(); ++i) {
        const Frame& parent = frames[i - 1];
        if (parent.node->is_array()) {
            AppendIndex(path, parent.next - 1);
        } else {
            if (!path.empty()) path += '.';
            path += frames[i].name;
        }
    }
    return path;
}

std::string JsonReader::FieldPath(std::string_view name) const {
    std::string path = Prefix();
    const Frame& current = frames.back();
    if (current.node->is_array()) return AppendIndex(path, current.next);
    if (!path.empty()) path += '.';
    return path + std::string(name);
}

}  // namespace bw::engine
