/*
 * Maps each button type to the set of colours its button uses, built from the constants in
 * GlobalColors, so a changed constant reaches the buttons without an edit here. Slots written as
 * {} keep their default value: Footer_back, for instance, has a light and an original colour but
 * no selected or unavailable one.
 */
#include "ui/widgets/GlobalColors.h"

#include "engine/base/Log.h"

namespace dashmere {
namespace {

using Type = UIButtonOverlayOff::ButtonType;
using C = GlobalColors;

// clang-format off
constexpr std::pair<Type, ButtonColorScheme> buttonColorData[] = {
    // type, {light, selected, unavailable, original}
    {Type::Custom, {}},
    {Type::Primary_inactive, {}},
    {Type::Tertiary_inactive, {}},
    {Type::Primary, {C::PRIMARY_ACTION_COLOR_LIGHT, C::PRIMARY_ACTION_COLOR_SELECTED,
                     C::PRIMARY_ACTION_COLOR_UNAVAILABLE, C::PRIMARY_ACTION_COLOR}},
    {Type::Secondary, {C::SECONDARY_ACTION_COLOR_LIGHT, {}, {}, C::SECONDARY_ACTION_COLOR}},
    {Type::Tertiary, {C::TERTIARY_ACTION_COLOR_LIGHT, C::TERTIARY_ACTION_COLOR_SELECTED,
                      C::TERTIARY_ACTION_COLOR_UNAVAILABLE, C::TERTIARY_ACTION_COLOR}},
    {Type::Facebook, {C::FACEBOOK_COLOR_LIGHT, {}, {}, C::FACEBOOK_COLOR}},
    {Type::GameCenter, {C::GAMECENTER_COLOR_LIGHT, {}, {}, C::GAMECENTER_COLOR}},
    {Type::Footer_back, {C::FOOTER_BACK_COLOR_LIGHT, {}, {}, C::FOOTER_BACK_COLOR}},
    {Type::Footer_me, {C::FOOTER_ME_COLOR_LIGHT, C::FOOTER_ME_COLOR_SELECTED, {}, C::FOOTER_ME_COLOR}},
    {Type::Footer_friends, {C::FOOTER_SOCIAL_COLOR_LIGHT, C::FOOTER_SOCIAL_COLOR_SELECTED, {}, C::FOOTER_SOCIAL_COLOR}},
    {Type::Footer_shop, {C::FOOTER_SHOP_COLOR_LIGHT, C::FOOTER_SHOP_COLOR_SELECTED, {}, C::FOOTER_SHOP_COLOR}},
    {Type::Seasonal, {C::SEASONAL_COLOR_FILL_LIGHT, {}, {}, C::SEASONAL_COLOR_FILL_NORMAL}},
    {Type::SocialGrey, {C::SOCIAL_GRAY_OVERLAY, {}, {}, C::SOCIAL_GREY}},
};
// clang-format on

}  // namespace

// Searches the table from the top and returns the first match. Custom, Primary_inactive and
// Tertiary_inactive are listed with an empty scheme, so they return without colours and without an
// error.
ButtonColorScheme GlobalColors::GetButtonColorScheme(Type type, const engine::Object& button) {
    for (const auto& [listed, scheme] : buttonColorData) {
        if (listed == type) return scheme;
    }
    // Reached by a type that has no row, so a new ButtonType needs one even if it has no colours.
    // The button serves only to name the culprit in the log.
    engine::Log::Error("No color scheme for button type: {} on {}", engine::NameOf(type), button.name());
    return {};
}

}  // namespace dashmere
