/*
 * Holds the menus' colours as compile-time constants, grouped by the part of the interface they
 * belong to. Button colours reach their buttons through GetButtonColorScheme, whose table picks
 * them by button type, while others are read directly, as the sticker colours are in
 * UIFooterHandler::HandleStickers. Channels run from 0 to 255, and a fourth number, where given,
 * is the alpha. Many entries share a value but are written out separately, so changing one leaves
 * its twins as they were.
 */
#pragma once

#include "engine/base/maths/Maths.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {

// The colours that the menus' code sets. Those of the outfits stand in their catalogue.
struct GlobalColors {
    using Color = engine::Color;

    // A type that has none is logged, and gets one without colours.
    static ButtonColorScheme GetButtonColorScheme(UIButtonOverlayOff::ButtonType type, const engine::Object& button);

    // How much darker a pressed button is, in steps of 255.
    static constexpr int COLOR_BUTTON_PRESSED_OFFSET = 30;

    // Sale stickers and buttons
    static constexpr Color DISCOUNT_STICKER_COLOR = Color::Bytes(255, 202, 0);
    static constexpr Color DISCOUNT_STICKER_LABEL_COLOR = Color::Bytes(25, 21, 16);
    // Dark text on a pale shadow. The second description line and the title of the video button
    // for keys use the same pair, so the three should change together if they are to keep
    // matching.
    static constexpr Color DISCOUNT_BUTTON_TITLE_COLOR = Color::Bytes(25, 21, 16);
    static constexpr Color DISCOUNT_BUTTON_TITLE_COLOR_SHADOW = Color::Bytes(255, 250, 155);
    // The inactive and active descriptions have equal text and shadow colours, so this line looks
    // the same in both states until one pair is changed.
    static constexpr Color DISCOUNT_BUTTON_DESCRIPTION1_INACTIVE_COLOR = Color::Bytes(174, 140, 67);
    static constexpr Color DISCOUNT_BUTTON_DESCRIPTION1_INACTIVE_SHADOW_COLOR = Color::Bytes(255, 223, 133);
    static constexpr Color DISCOUNT_BUTTON_DESCRIPTION1_ACTIVE_COLOR = Color::Bytes(174, 140, 67);
    static constexpr Color DISCOUNT_BUTTON_DESCRIPTION1_ACTIVE_SHADOW_COLOR = Color::Bytes(255, 223, 133);
    static constexpr Color DISCOUNT_BUTTON_DESCRIPTION2_COLOR = Color::Bytes(25, 21, 16);
    static constexpr Color DISCOUNT_BUTTON_DESCRIPTION2_SHADOW_COLOR = Color::Bytes(255, 250, 155);
    static constexpr Color DISCOUNT_BUTTON_PRICE_COLOR = Color::Bytes(255, 255, 255);
    // The price and the limited-time text share this dark blue shadow beneath their light letters.
    static constexpr Color DISCOUNT_BUTTON_PRICE_SHADOW_COLOR = Color::Bytes(0, 34, 59);
    static constexpr Color DISCOUNT_BUTTON_LIMITED_TIME_COLOR = Color::Bytes(199, 232, 252);
    static constexpr Color DISCOUNT_BUTTON_LIMITED_TIME_SHADOW_COLOR = Color::Bytes(0, 34, 59);
    static constexpr Color GIFT_COLOR = Color::Bytes(248, 151, 0);
    static constexpr Color GIFT_LABEL_COLOR = Color::Bytes(255, 255, 255);

    // The video buttons
    static constexpr Color WATCH_VIDEO_FOR_COINS_TITLE_COINS = Color::Bytes(238, 204, 50);
    // The coins variant sets light text on black shadows, the reverse of the keys variant below,
    // which has dark text on light shadows.
    static constexpr Color WATCH_VIDEO_FOR_COINS_TITLE_SHADOW_COINS = Color::Bytes(0, 0, 0);
    static constexpr Color WATCH_VIDEO_FOR_COINS_DESCRIPTION_COINS = Color::Bytes(255, 255, 255);
    static constexpr Color WATCH_VIDEO_FOR_COINS_DESCRIPTION_SHADOW_COINS = Color::Bytes(0, 0, 0);
    static constexpr Color WATCH_VIDEO_FOR_COINS_TITLE_KEYS = Color::Bytes(25, 21, 16);
    static constexpr Color WATCH_VIDEO_FOR_COINS_TITLE_SHADOW_KEYS = Color::Bytes(255, 250, 155);
    // Matches the first description line of the discount button, in both text and shadow.
    static constexpr Color WATCH_VIDEO_FOR_COINS_DESCRIPTION_KEYS = Color::Bytes(174, 140, 67);
    static constexpr Color WATCH_VIDEO_FOR_COINS_DESCRIPTION_SHADOW_KEYS = Color::Bytes(255, 223, 133);

    // Footers
    static constexpr Color FOOTER_ME_COLOR = Color::Bytes(1, 101, 1);
    static constexpr Color FOOTER_ME_COLOR_LIGHT = Color::Bytes(118, 152, 69);
    // Selected footer tabs are darkened to a little under half of their normal colour: here green
    // falls from 101 to 48, and for the shop blue falls from 171 to 79.
    static constexpr Color FOOTER_ME_COLOR_SELECTED = Color::Bytes(1, 48, 1);
    static constexpr Color FOOTER_SHOP_COLOR = Color::Bytes(38, 110, 171);
    static constexpr Color FOOTER_SHOP_COLOR_LIGHT = Color::Bytes(99, 155, 194);
    static constexpr Color FOOTER_SHOP_COLOR_SELECTED = Color::Bytes(15, 49, 79);
    // The SOCIAL colours belong to the button type Footer_friends.
    static constexpr Color FOOTER_SOCIAL_COLOR = Color::Bytes(80, 43, 139);
    static constexpr Color FOOTER_SOCIAL_COLOR_LIGHT = Color::Bytes(138, 108, 202);
    static constexpr Color FOOTER_SOCIAL_COLOR_SELECTED = Color::Bytes(36, 18, 65);
    // The back button has no selected colour, and its row in the scheme table leaves that slot
    // empty.
    static constexpr Color FOOTER_BACK_COLOR = Color::Bytes(56, 56, 56);
    static constexpr Color FOOTER_BACK_COLOR_LIGHT = Color::Bytes(130, 130, 130);
    // One step of blue away from PRIMARY_ACTION_COLOR, 42 against 43, so a search for one value
    // will not find the other. The light versions are identical.
    static constexpr Color FOOTER_BIG_PLAY_RESUME_COLOR = Color::Bytes(70, 157, 42);
    static constexpr Color FOOTER_BIG_PLAY_RESUME_COLOR_LIGHT = Color::Bytes(139, 194, 62);
    // The same grey as the unavailable primary and tertiary buttons.
    static constexpr Color FOOTER_BIG_WAIT_COLOR = Color::Bytes(118, 118, 118);

    // The event popup
    static constexpr Color EVENTS_POPUP_SPLASH_COLOR = Color::Bytes(0, 162, 255);
    // The box, the glow and the stripes each come in two versions, one for the jackpot event and
    // one for the rest; the splash has a single colour.
    static constexpr Color EVENTS_POPUP_DESCRIPTION_BOX_JACKPOT_EVENT_COLOR = Color::Bytes(1, 143, 254);
    static constexpr Color EVENTS_POPUP_DESCRIPTION_BOX_NORMAL_COLOR = Color::Bytes(254, 157, 1);
    // An alpha of 182 is about 71 percent opaque; the jackpot glow, at 200, is about 78 percent.
    static constexpr Color EVENTS_POPUP_GLOW_DEFAULT_COLOR = Color::Bytes(221, 209, 76, 182);
    static constexpr Color EVENTS_POPUP_GLOW_JACKPOT_COLOR = Color::Bytes(170, 207, 229, 200);
    // Both stripe colours have an alpha of 75, about 29 percent, so most of what lies behind them
    // shows through.
    static constexpr Color EVENTS_POPUP_STRIPES_JACKPOT = Color::Bytes(255, 255, 255, 75);
    static constexpr Color EVENTS_POPUP_STRIPES_NORMAL = Color::Bytes(255, 242, 66, 75);

    // Duels
    static constexpr Color DUELS_POPUP_GIVEUP_BUTTON_COLOR = Color::Bytes(196, 53, 53);
    // Equal to FOOTER_SHOP_COLOR, which ties the boosts button to the shop's tab by colour.
    static constexpr Color DUELS_POPUP_BOOSTS_BUTTON_COLOR = Color::Bytes(38, 110, 171);
    // Equal to PRIMARY_ACTION_COLOR.
    static constexpr Color DUELS_POPUP_GO_BUTTON_COLOR = Color::Bytes(70, 157, 43);
    static constexpr Color DUELS_POPUP_DISABLED_BUTTON_COLOR = Color::Bytes(128, 128, 128);
    static constexpr Color DUEL_RESULT_HIGHLIGHT = Color::Bytes(255, 219, 3);
    static constexpr Color DUEL_SCREEN_ONLINE_COULD_NOT_CONNECT_DARKER_GREY_COLOR = Color::Bytes(176, 176, 176);
    // Of the three greys for a failed connection this is the lightest, at 233. The one named
    // LIGHT_GREY is 201 and the darker one 176.
    static constexpr Color DUEL_SCREEN_ONLINE_COULD_NOT_CONNECT_VS_GREY_COLOR = Color::Bytes(233, 233, 233);
    static constexpr Color DUEL_SCREEN_ONLINE_UPDATE_SPLASH_COLOR = Color::Bytes(58, 127, 203);
    static constexpr Color DUEL_SCREEN_ONLINE_UPDATE_BACKGROUND_CHAR_COLOR = Color::Bytes(34, 76, 146);
    static constexpr Color DUEL_SCREEN_ONLINE_UPDATE_VS_COLOR = Color::Bytes(250, 217, 0);
    static constexpr Color DUEL_SCREEN_ONLINE_COULD_NOT_CONNECT_LIGHT_GREY = Color::Bytes(201, 201, 201);
    static constexpr Color DUEL_RESULT_STRIPE_COLOR = Color::Bytes(165, 225, 62);

    // Buttons
    static constexpr Color PRIMARY_ACTION_COLOR = Color::Bytes(70, 157, 43);
    static constexpr Color PRIMARY_ACTION_COLOR_LIGHT = Color::Bytes(139, 194, 62);
    // A selected primary button turns from green to the blue of the tertiary buttons.
    static constexpr Color PRIMARY_ACTION_COLOR_SELECTED = Color::Bytes(54, 137, 190);
    static constexpr Color PRIMARY_ACTION_COLOR_UNAVAILABLE = Color::Bytes(118, 118, 118);
    static constexpr Color COLOR_WHITE = Color::Bytes(255, 255, 255);
    // Has no selected or unavailable partner; the scheme table leaves those two slots empty.
    static constexpr Color SECONDARY_ACTION_COLOR = Color::Bytes(244, 76, 0);
    static constexpr Color SECONDARY_ACTION_COLOR_LIGHT = Color::Bytes(255, 199, 46);
    static constexpr Color TERTIARY_ACTION_COLOR = Color::Bytes(54, 137, 190);
    // Translucent, with an alpha of 112 or about 44 percent, unlike the light colours of the
    // primary and secondary buttons, which are opaque. The seasonal light colour uses the same
    // alpha.
    static constexpr Color TERTIARY_ACTION_COLOR_LIGHT = Color::Bytes(183, 227, 245, 112);
    // Equal to the normal tertiary colour, so selection does not change this button's base colour.
    static constexpr Color TERTIARY_ACTION_COLOR_SELECTED = Color::Bytes(54, 137, 190);
    static constexpr Color TERTIARY_ACTION_COLOR_UNAVAILABLE = Color::Bytes(118, 118, 118);
    static constexpr Color SEASONAL_COLOR_FILL_NORMAL = Color::Bytes(91, 170, 28);
    static constexpr Color SEASONAL_COLOR_FILL_LIGHT = Color::Bytes(148, 227, 85, 112);
    static constexpr Color FACEBOOK_COLOR = Color::Bytes(59, 91, 153);
    // White at an alpha of 60, about 24 percent. The Game Center button uses the same light
    // colour.
    static constexpr Color FACEBOOK_COLOR_LIGHT = Color::Bytes(255, 255, 255, 60);
    static constexpr Color GAMECENTER_COLOR = Color::Bytes(255, 255, 255);
    static constexpr Color GAMECENTER_COLOR_LIGHT = Color::Bytes(255, 255, 255, 60);
    // The two spellings, GREY here and GRAY below, are both in use: the scheme table takes this
    // one as the original colour of SocialGrey and the overlay as its light colour.
    static constexpr Color SOCIAL_GREY = Color::Bytes(119, 118, 118);
    static constexpr Color SOCIAL_GRAY_OVERLAY = Color::Bytes(160, 160, 160);

    // The weekly hunt
    static constexpr Color WEEKLYHUNT_COLOR_TOPTITLE = Color::Bytes(7, 41, 84);
    static constexpr Color WEEKLYHUNT_COLOR_TOPSUBTITLE = Color::Bytes(0, 115, 166);
    static constexpr Color WEEKLYHUNT_COLOR_BOTTITLE = Color::Bytes(7, 41, 84);
    static constexpr Color WEEKLYHUNT_COLOR_BOTSUBTITLE = Color::Bytes(0, 115, 166);
    static constexpr Color WEEKLYHUNT_COLOR_SPLASH = Color::Bytes(255, 248, 170);
    static constexpr Color WEEKLYHUNT_COLOR_SPLASH_SHADOW = Color::Bytes(185, 150, 112);
    static constexpr Color WEEKLYHUNT_INACTIVE_BACKGROUND = Color::Bytes(255, 187, 2);
    static constexpr Color WEEKLYHUNT_INACTIVE_PERIODTITLE = Color::Bytes(255, 255, 255);
    // Shared by the period title and the main title while the hunt is inactive. In the active set
    // both shadows are black.
    static constexpr Color WEEKLYHUNT_INACTIVE_PERIODTITLE_SHADOW = Color::Bytes(142, 123, 87);
    static constexpr Color WEEKLYHUNT_INACTIVE_MAINTITLE = Color::Bytes(255, 249, 180);
    static constexpr Color WEEKLYHUNT_INACTIVE_MAINTITLE_SHADOW = Color::Bytes(142, 123, 87);
    static constexpr Color WEEKLYHUNT_INACTIVE_PROGRES_TITLE = Color::Bytes(0, 0, 0);
    // Equal to the splash colour above.
    static constexpr Color WEEKLYHUNT_INACTIVE_CIRCLE = Color::Bytes(255, 248, 170);
    // The icons have the same colour as the inactive background, so they stand out only where
    // something else, such as the paler circle, lies behind them.
    static constexpr Color WEEKLYHUNT_INACTIVE_ICONS = Color::Bytes(255, 187, 2);
    static constexpr Color WEEKLYHUNT_ACTIVE_BACKGROUND = Color::Bytes(0, 141, 231);
    static constexpr Color WEEKLYHUNT_ACTIVE_PERIODTITLE = Color::Bytes(255, 255, 255);
    static constexpr Color WEEKLYHUNT_ACTIVE_PERIODTITLE_SHADOW = Color::Bytes(0, 0, 0);
    static constexpr Color WEEKLYHUNT_ACTIVE_MAINTITLE = Color::Bytes(200, 232, 251);
    static constexpr Color WEEKLYHUNT_ACTIVE_MAINTITLE_SHADOW = Color::Bytes(0, 0, 0);
    static constexpr Color WEEKLYHUNT_ACTIVE_PROGRES_TITLE = Color::Bytes(0, 0, 0);
    // The filled part of the progress bar reuses the orange of the inactive background; the empty
    // part has the same cream as the active circle.
    static constexpr Color WEEKLYHUNT_ACTIVE_PROGRES_FG = Color::Bytes(255, 187, 2);
    static constexpr Color WEEKLYHUNT_ACTIVE_PROGRES_BG = Color::Bytes(255, 238, 198);
    static constexpr Color WEEKLYHUNT_ACTIVE_CIRCLE = Color::Bytes(255, 238, 198);
    // One step of green from DISCOUNT_STICKER_COLOR, 203 against 202, so the two stickers look
    // alike but are not the same value.
    static constexpr Color WEEKLYHUNT_ACTIVE_STICKER_BG = Color::Bytes(255, 203, 0);
    static constexpr Color WEEKLYHUNT_ACTIVE_STICKER_TEXT = Color::Bytes(0, 0, 0);
    static constexpr Color WEEKLYHUNT_CELEBRATION_STRIPE_COLOR = Color::Bytes(249, 242, 164);
    // Black text on a white shadow, the same pair as for the celebration text without stripes
    // below.
    static constexpr Color WEEKLYHUNT_CELEBRATION_TEXT_COLOR_STRIPED_BACKGROUND = Color::Bytes(0, 0, 0);
    static constexpr Color WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR_STRIPED_BACKGROUND = Color::Bytes(255, 255, 255);
    static constexpr Color WEEKLYHUNT_CELEBRATION_TEXT_COLOR = Color::Bytes(0, 0, 0);
    static constexpr Color WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR = Color::Bytes(255, 255, 255);

    // The outfit picker's standard outfit
    static constexpr Color CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL = Color::Bytes(54, 137, 190);
    static constexpr Color CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON = Color::Bytes(14, 54, 80);

    // The HUD's counters
    static constexpr Color COINS_ORIGINAL_COLOR = Color::Bytes(255, 255, 255);
    // The multiplier uses the same light and dark purple as the coins, so both counters match as
    // long as the two pairs are changed together.
    static constexpr Color COINS_LIGHT_PURPLE = Color::Bytes(208, 166, 255);
    static constexpr Color COINS_DARK_PURPLE = Color::Bytes(142, 31, 186);
    static constexpr Color MULTIPLIER_LIGHT_PURPLE = Color::Bytes(208, 166, 255);
    static constexpr Color MULTIPLIER_DARK_PURPLE = Color::Bytes(142, 31, 186);
};

}  // namespace dashmere
