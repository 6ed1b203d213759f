#pragma once

#include <memory>

#include "platform/push/GCMPlugin.h"

namespace engine {
class Transfer;
}

namespace dashmere::sandbox {

// A push service that gives a token, and from then on fetches the messages that the local server holds for it.
class SimulatedPush final : public PushService {
public:
    explicit SimulatedPush(std::string token) : _token(std::move(token)) {}

    void Register(const std::string& soundToPlay) override;

private:
    void Poll();

    std::string _token;
    std::shared_ptr<const engine::Transfer> _transfer;
};

}  // namespace dashmere::sandbox
