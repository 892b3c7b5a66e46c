#pragma once

#include <stdexcept>
#include <string>

namespace bw::engine {

// A stored member that cannot be read or written: `field` is its path from the visited record
// ("Grades[2].Price"), `what()` says what is wrong with it.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string field, const std::string& problem)
        : std::runtime_error("field '" + field + "': " + problem),
          field(std::move(field)),
          problem(problem) {}

    const std::string& Field() const { return field; }
    const std::string& Problem() const { return problem; }

private:
    std::string field;
    std::string problem;
};

}  // namespace bw::engine
