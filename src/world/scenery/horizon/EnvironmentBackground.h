#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

// The horizon. It travels with the camera while its pieces drift across it, each making way for the next.
class EnvironmentBackground final : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    static void Describe(engine::Fields<EnvironmentBackground>& fields);

    void ResetBackground(const Objects& monuments, const Objects& backgrounds);

private:
    struct Strip {
        Objects elements;
        int nextSpawnIndex = 0;

        int size() const { return static_cast<int>(elements.size()); }
        engine::Object& next() const { return *elements[static_cast<std::size_t>(nextSpawnIndex)]; }
        void Advance() { nextSpawnIndex = (nextSpawnIndex + 1) % size(); }
    };

    void OnStart() override { Start(KeepStripsGoing()); }
    void LateUpdate() override;

    void ResetMonuments(const Objects& templates);
    void ResetBackdrop(const Objects& templates);
    void Refill(Strip& strip, const Objects& templates);
    engine::Routine KeepStripsGoing();
    void Recycle(Strip& strip) const;

    // The local x at which pieces enter, and that beyond which they leave.
    float leftLimit = 0;
    float rightLimit = 0;

    Strip _monuments;
    Strip _backdrop;
};

}  // namespace dashmere
