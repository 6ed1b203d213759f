#pragma once

#include <functional>
#include <string>

namespace dashmere {

// Decides when the player is told of a newer version. The update popup does the telling.
class UpdatePrompt {
public:
    static constexpr const char* ONLINESETTINGS_LATESTVERSION_KEY = "latestversion";
    static constexpr const char* ONLINESETTINGS_LATESTVERSION_CHANGELIST_KEY = "latestversion_changelist";

    static UpdatePrompt& Instance();

    // Calls `queuePopup`, once a session, if the online settings name a newer version than this one.
    void ShowIfNeeded(const std::function<void()>& queuePopup);
    void AllowAgainThisSession() { _hasShownThisSession = false; }

    // What is new in that version, ending in a line break.
    static std::string ChangeList();
    static void OpenStorePage();

    // The popup clears it when it closes.
    bool isUpdateNowOnScreen = false;

private:
    bool _hasShownThisSession = false;
};

}  // namespace dashmere
