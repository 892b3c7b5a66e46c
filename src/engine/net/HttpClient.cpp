#include "engine/net/HttpClient.h"

#include "engine/net/HttpClientCore.h"

namespace bw::engine {

HttpClient::HttpClient(MainThreadQueue& queue) : core(std::make_shared<HttpClientCore>(queue)) {}

HttpClient::~HttpClient() = default;

RequestHandle HttpClient::Send(HttpRequest request, Callback onDone) {
    const uint64_t id = core->Start(std::move(request), std::move(onDone));
    return RequestHandle(core, id);
}

}  // namespace bw::engine
