#pragma once

#include "monetisation/adverts/AdvertPlugin.h"

namespace dashmere {

// A simulated network of videos or of interstitials. Its advert is a plain card on which the player chooses how it
// ends. Those that "sandboxAdverts.emptyNetworks" names never find one.
class SandboxAdNetwork final : public AdvertPlugin {
public:
    using Messages = std::vector<const char*>;

    // What one network's plug-in says, to which object, at each turn of an advert.
    struct Dialect {
        AdNetwork network;
        const char* receiver;
        bool isVideo = false;
        bool fetchesUnasked = false;
        Messages onSession;
        Messages onFound;
        Messages onNothingFound;
        Messages onShown;
        Messages onWatched;
        Messages onDismissed;
        Messages onFailed;
    };

    // Puts one behind every bridge. The offer wall knows the player by the session id, which is made from the name.
    static void InstallAll(std::string_view playerName);

    SandboxAdNetwork(Dialect dialect, std::string sessionId);

    void StartSession(const std::vector<std::string>& arguments) override;
    bool HasSession() const override { return _hasSession; }
    void Cache(std::string_view placement) override;
    bool HasAdvert(std::string_view) const override { return _hasAdvert; }
    void Show(std::string_view placement) override;

private:
    void OpenSession();
    void FinishFetch();
    void Close(const Messages& messages);
    void Say(const Messages& messages) const;

    Dialect _dialect;
    std::string _sessionId;
    bool _hasSession = false;
    bool _hasAdvert = false;
};

}  // namespace dashmere
