#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/StreamingWriter.h"

namespace bw::engine {

// Writes visited members straight into indented JSON text, byte for byte as JsonWriter's tree would be
// dumped with the same indentation, without the tree: records and dictionaries become objects whose
// members stand in the byte order of their names (a name visited twice keeps its last value), lists
// arrays. A text that is not UTF-8 throws FieldError.
class JsonTextWriter final : public StreamingWriter {
public:
    JsonTextWriter(const TypeRegistry& types, int indent);

    // The finished document; only once every record, list and dictionary has ended.
    std::string Text() const;

    bool Value(std::string_view name, bool& value) override;
    bool Value(std::string_view name, int64_t& value) override;
    bool Value(std::string_view name, uint64_t& value) override;
    bool Value(std::string_view name, double& value) override;
    bool Value(std::string_view name, std::string& value) override;
    bool Null(std::string_view name, bool& isNull) override;
    std::string FieldPath(std::string_view name) const override;

private:
    struct Member {
        size_t keyOffset;
        size_t keyLength;
        size_t textOffset;
        size_t textLength;
    };
    // One open object or array; its members' texts lie side by side in `texts` until it ends.
    struct Frame {
        bool isArray = false;
        std::string name;
        std::string keys;
        std::string texts;
        std::vector<Member> members;
    };

    Frame& Current() { return frames[depth]; }
    // Records the member `name` of the current frame and returns the text to append its value to.
    std::string& Add(std::string_view name);
    // Ends the member that Add began.
    void Finish();
    void Begin(std::string_view name, bool isArray) override;
    void End() override;
    void Compose(const Frame& frame, size_t level, std::string& out) const;

    size_t indent;
    // Frames stay allocated when they end, so that the next record at that depth reuses their buffers.
    std::vector<Frame> frames;
    size_t depth = 0;
};

}  // namespace bw::engine
