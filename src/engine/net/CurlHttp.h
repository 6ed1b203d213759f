#pragma once

#include <list>

#include "engine/net/Http.h"

namespace engine {

// The real network.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    // A request is on its way.
    bool isBusy() const;

private:
    class Exchange;

    void Begin(HttpRequest request, std::shared_ptr<Transfer> transfer) override;
    void Poll() override;

    void* _multi;
    std::list<Exchange> _exchanges;
};

}  // namespace engine
