#pragma once

#include "sandbox/People.h"
#include "social/facebook/FacebookNative.h"

namespace dashmere::sandbox {

// A social network on which the player is one of the invented people, and the others are their friends. A login lasts
// over restarts, until the player logs out or becomes somebody else.
class SimulatedNetwork final : public FacebookNative {
public:
    explicit SimulatedNetwork(const Person& player) : _player(player) {}

    bool Init(int cookie, const std::optional<std::string>& permissions, Text audience) override;
    bool OpenForRead() override;
    void Close(bool clearToken) override;
    bool GraphRequest(Text path, Text parameters, Text method, int cookie) override;

    // Shows the post, and asks whether to make it.
    bool ShowDialog(Text action, Text parameters, int cookie) override;

private:
    const Person& _player;
};

}  // namespace dashmere::sandbox
