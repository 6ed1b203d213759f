#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dashmere {

// What the game asks of the Vungle plug-in, which fetches its videos unasked, and what it hears from it.
class VungleBridge {
public:
    enum class Gender { Male, Female };

    static constexpr const char* CLASS_PATH = "com.tavrel.vungleplugin.VungleMain";

    static VungleBridge& Instance();

    void init(const std::string& appkey);
    void initWithOptions(const std::string& appkey, int age, Gender gender);
    bool isVungleInitialized() const { return _isVungleInitialized; }

    bool isVideoAvailable() const;
    bool displayIncentivizedAdvert(bool showClose) const;
    void stop() const;
    void resume() const;

    // Carries the percentage that was played.
    engine::Event<std::string_view> vungleMoviePlayedEvent;
    engine::Event<> vungleViewDidDisappearEvent;
    engine::Event<> vungleViewWillAppearEvent;

private:
    bool _isVungleInitialized = false;
};

// Receives the plug-in's messages and raises the bridge's events.
class VungleManager final : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "VungleManager";

    static void Describe(engine::Fields<VungleManager>& fields);

private:
    void OnCreate() override;

    void vungleMoviePlayed(std::string_view percent) { VungleBridge::Instance().vungleMoviePlayedEvent(percent); }
    void vungleViewDidDisappear() { VungleBridge::Instance().vungleViewDidDisappearEvent(); }
    void vungleViewWillAppear() { VungleBridge::Instance().vungleViewWillAppearEvent(); }
};

}  // namespace dashmere
