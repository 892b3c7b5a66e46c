#pragma once

#include <memory>
#include <string_view>

namespace bw::engine {

class Template;

// Where template references of a file find their templates.
class ITemplateSource {
public:
    virtual ~ITemplateSource() = default;
    virtual std::shared_ptr<const Template> FindTemplate(std::string_view path) = 0;
};

}  // namespace bw::engine
