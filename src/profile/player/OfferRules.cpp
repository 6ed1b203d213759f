/*
 * Decides whether characters and boards are on offer, and when their offers begin and end. Each
 * public method builds a short-lived `OfferWindow`, which reads the online settings first and
 * falls back on the catalogue's dates. The two `Active` methods add the rules that dates don't
 * cover, such as events and the weekly hunt, and the remaining methods only report the window.
 */
#include "engine/base/Log.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/SpecialEvents.h"
#include "profile/ports/WeeklyHunt.h"

namespace dashmere {
namespace {

using engine::DateTime;

// The time in which a character or a board is on offer: the online settings' dates, or else the catalogue's.
class OfferWindow {
public:
    explicit OfferWindow(Characters::CharacterType character)
        : _startKey(KeyFor(Characters::ONLINE_SETTINGS_CHARACTER_PREFIX_START, character)),
          _expiryKey(KeyFor(Characters::ONLINE_SETTINGS_CHARACTER_PREFIX_EXPIRE, character)),
          _catalogueStart(Characters::characterData.at(character).defaultStartDate),
          _catalogueExpiry(Characters::characterData.at(character).defaultExpirationDate) {}

    explicit OfferWindow(Hoverboards::BoardType board)
        : _startKey(KeyFor(Hoverboards::ONLINE_SETTINGS_BOARD_PREFIX_START, board)),
          _expiryKey(KeyFor(Hoverboards::ONLINE_SETTINGS_BOARD_PREFIX_EXPIRE, board)),
          _catalogueStart(Hoverboards::boardData.at(board).defaultStartDate),
          _catalogueExpiry(Hoverboards::boardData.at(board).defaultExpirationTime) {}

    // The marker stands in the place of the expiry date. A missing setting is not equal to it, so
    // it doesn't disable the offer.
    bool IsDisabled() const { return _online.TryGetValue(_expiryKey) == OnlineSettings::DISABLED_SETTING; }

    DateTime Start() const {
        // A start date that is set but can't be read counts as long past, so the offer has begun.
        // The catalogue's date is used only when the setting is missing.
        return _online.HasValue(_startKey) ? _online.TryGetDate(_startKey).value_or(DateTime::Min()) : _catalogueStart;
    }

    // In the catalogue the least date means "no end". It is turned into the greatest one so that
    // `now < Expiry()` holds.
    DateTime DefaultExpiry() const { return _catalogueExpiry == DateTime::Min() ? DateTime::Max() : _catalogueExpiry; }
    // A date that is missing or can't be read falls back on the catalogue, unlike the start. This
    // doesn't look at the disabled marker, so callers must ask `IsDisabled` as well.
    DateTime Expiry() const { return _online.TryGetDate(_expiryKey).value_or(DefaultExpiry()); }

    bool IsOpen() const {
        const DateTime now = DateTime::Now();
        return Start() < now && now < Expiry();
    }

    engine::TimeSpan TimeLeft() const {
        const DateTime end = IsDisabled() ? DateTime::Min() : Expiry();
        // Zero for a disabled offer. One that has run out gives a negative span, and one without
        // an end a very long one, so a test for zero alone doesn't tell whether the offer is over.
        return end == DateTime::Min() ? engine::TimeSpan() : end - DateTime::Now();
    }

private:
    static std::string KeyFor(const char* prefix, auto item) {
        return std::string(prefix).append(engine::NameOf(item));
    }

    const OnlineSettings& _online = OnlineSettings::Instance();
    std::string _startKey;
    std::string _expiryKey;
    DateTime _catalogueStart;
    DateTime _catalogueExpiry;
};

bool IsBroughtBackByEvent(Characters::CharacterType character) {
    const SpecialEvents& events = SpecialEvents::Instance();
    if (events.ActiveEventType() != DZEventType::ExpiredLimitedCharacter) return false;
    const std::string name = events.UnlockedElementNameForCurrentEvent();
    const auto named = engine::EnumByName<Characters::CharacterType>(name);
    if (!named && !name.empty()) engine::Log::Error("isCharacterActive: the event's {} is no character", name);
    // An unknown name leaves `named` empty, which equals no character, so the result is false.
    return named == character;
}

}  // namespace

bool PlayerInfo::isCharacterActive(CharacterType character) const {
    if (!Characters::characterData.at(character).hasOnlineSettings) return true;
    const OfferWindow window(character);
    // An event brings a character back outside its dates, but it can't overrule the disabled
    // marker.
    return !window.IsDisabled() && (IsBroughtBackByEvent(character) || window.IsOpen());
}

bool PlayerInfo::isBoardActive(BoardType board) const {
    const Hoverboards::Board& row = Hoverboards::boardData.at(board);
    if (row.unlockType == Hoverboards::UnlockType::hiddenUntillUnlocked) return false;
    // An active hunt is not enough for a board that also has an online time limit, since its
    // window is tested below.
    if (row.unlockType == Hoverboards::UnlockType::itemHunt && !WeeklyHunt::Instance().IsBoardActive(board))
        return false;
    if (!row.hasOnlineTimeLimit) return true;
    const OfferWindow window(board);
    return !window.IsDisabled() && window.IsOpen();
}

DateTime PlayerInfo::CharacterStartAvailabilityDate(CharacterType character) const {
    return OfferWindow(character).Start();
}

// Gives a date even for a disabled character, so it doesn't tell whether the character is on
// offer.
DateTime PlayerInfo::CharacterExpirationDate(CharacterType character) const {
    return OfferWindow(character).Expiry();
}

DateTime PlayerInfo::DefaultExpirationDateForCharacter(CharacterType character) const {
    return OfferWindow(character).DefaultExpiry();
}

engine::TimeSpan PlayerInfo::CharacterExpirationTimespan(CharacterType character) const {
    return OfferWindow(character).TimeLeft();
}

DateTime PlayerInfo::BoardStartAvailabilityDate(BoardType board) const {
    return OfferWindow(board).Start();
}

DateTime PlayerInfo::BoardExpirationDate(BoardType board) const {
    return OfferWindow(board).Expiry();
}

DateTime PlayerInfo::DefaultExpirationDateForHoverboard(BoardType board) const {
    return OfferWindow(board).DefaultExpiry();
}

engine::TimeSpan PlayerInfo::BoardExpirationTimespan(BoardType board) const {
    return OfferWindow(board).TimeLeft();
}

}  // namespace dashmere
