#include "engine/reflect/JsonReader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/log/Log.h"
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
                      IReferenceResolver* references, std::string origin) {
    if (!source.is_object())
        throw FieldError("", std::string("expected an object, found ") + source.type_name());
    JsonReader reader(source, types, references);
    reader.SetSource(std::move(origin));
    record.Fields(reader);
}

void JsonReader::Visited(std::string_view name) {
    if (frames.size() == 1 && !visitedRoot.contains(name)) visitedRoot.emplace(name);
}

std::vector<std::string> JsonReader::UnvisitedMembers() const {
    std::vector<std::string> unvisited;
    const nlohmann::json& root = *frames.front().node;
    if (!root.is_object()) return unvisited;
    for (const auto& member : root.items())
        if (!visitedRoot.contains(member.key())) unvisited.push_back(member.key());
    return unvisited;
}

const nlohmann::json* JsonReader::Find(std::string_view name) {
    Visited(name);
    Frame& frame = frames.back();
    if (frame.node->is_array()) {
        if (frame.next >= frame.node->size()) return nullptr;
        return &(*frame.node)[frame.next++];
    }
    auto found = frame.node->find(name);
    return found == frame.node->end() ? nullptr : &*found;
}

std::string JsonReader::ReadPath(std::string_view name) const {
    // Inside a list Find has already moved past the element that was read.
    const Frame& current = frames.back();
    if (!current.node->is_array()) return FieldPath(name);
    std::string path = Prefix();
    AppendIndex(path, current.next - 1);
    return path;
}

void JsonReader::Mismatch(std::string_view name, const nlohmann::json& found, const char* expected) const {
    throw FieldError(ReadPath(name), std::string("expected ") + expected + ", found " + found.type_name());
}

void JsonReader::RefuseNumber(std::string_view name, double stored) {
    char number[32];
    std::snprintf(number, sizeof number, "%.17g", stored);
    std::string message = source.empty() ? std::string("A document") : "'" + source + "'";
    message.append(": the member ").append(ReadPath(name)).append(" cannot hold ").append(number);
    message.append(", it keeps its value");
    Log::Warning(message, "JsonReader");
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
    int64_t read = 0;
    if (stored->is_number_unsigned()) {
        const auto unsignedValue = stored->get<uint64_t>();
        if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            Mismatch(name, *stored, "an integer in range");
        }
        read = static_cast<int64_t>(unsignedValue);
    } else if (stored->is_number_integer()) {
        read = stored->get<int64_t>();
    } else if (stored->is_number_float()) {
        const double number = stored->get<double>();
        if (std::trunc(number) != number || std::fabs(number) > 9.2e18) Mismatch(name, *stored, "an integer");
        read = static_cast<int64_t>(number);
    } else {
        Mismatch(name, *stored, "an integer");
    }
    if (NonNegativeOnly() && read < 0) {
        RefuseNumber(name, static_cast<double>(read));
        return false;
    }
    value = read;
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
    const double number = stored->get<double>();
    if (!std::isfinite(number) || (NonNegativeOnly() && number < 0)) {
        RefuseNumber(name, number);
        return false;
    }
    value = number;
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
    Visited(name);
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
    Visited(name);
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
