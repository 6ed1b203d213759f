/*
 * Draws a sprite of an atlas in one of four ways: tiled, as a radial fan, sliced by its border, or
 * as one straight quad. Fill() looks up the entry, chooses the way and leaves the quads to the
 * matching method. Those methods work in fractions of the widget's rectangle and of the sprite's
 * part of the picture, which PartOf() and PartOfPicture() turn into coordinates. Fractions count
 * up from the bottom left, while the picture's rows count down.
 */
#include "engine/widgets/Sprite.h"

#include <array>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The part of a rectangle between two fractions of its width and height.
Rect PartOf(Rect rect, Vec2 from, Vec2 to) {
    return {rect.x + rect.width * from.x, rect.y + rect.height * from.y, rect.width * (to.x - from.x),
            rect.height * (to.y - from.y)};
}

// The same for a picture's rectangle, with the fractions counted from its bottom.
Rect PartOfPicture(Rect uv, Vec2 from, Vec2 to) {
    // Turns the vertical range over: the lower half, 0 to 0.5, becomes 0.5 to 1 counted from the
    // top.
    return PartOf(uv, {from.x, 1 - to.y}, {to.x, 1 - from.y});
}

// The four cuts along one axis of a sliced sprite. Margins that do not fit shrink together.
std::array<float, 4> Cuts(float firstMargin, float lastMargin, float length) {
    // Margins of 10 and 10 in a length of 100 give 0, 0.1, 0.9, 1. In a length of 10 they are
    // measured against 20, which gives 0, 0.5, 0.5, 1 and leaves nothing for the middle.
    const float fitted = std::max(length, firstMargin + lastMargin);
    return {0, firstMargin / fitted, 1 - lastMargin / fitted, 1};
}

// Where a clock's hand, `turn` of the way round, meets the edge of the unit square.
Vec2 OnSquare(float turn) {
    // Sine goes to x and cosine to y, so turn 0 points up and the hand moves clockwise. Dividing
    // by the longer part pushes it out to the edge: 0 gives (0.5, 1), 0.125 the corner (1, 1),
    // 0.25 gives (1, 0.5).
    const Vec2 hand(std::sin(2 * PI * turn), std::cos(2 * PI * turn));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

ENGINE_COMPONENT(Sprite);

Sprite::Name Sprite::Name::FromContent(const Value& value) {
    const std::string& name = value.AsText();
    // The name is looked up in the default atlas. An empty one passes, as it stands for showing
    // nothing.
    if (!name.empty() && !Atlas::Default()->Find(name)) value.Fail("there is no sprite \"" + name + "\"");
    return {name};
}

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Inherit<Widget>();
    fields.Optional("sprite", &Sprite::_spriteName);
    fields.Optional("atlas", &Sprite::_atlas);
    fields.Optional("fillAmount", &Sprite::fillAmount);
    fields.Optional("fillDirection", &Sprite::fillDirection);
    fields.Optional("invertFill", &Sprite::invertFill);
    fields.Optional("keepAspect", &Sprite::keepAspect);
    fields.Optional("tiled", &Sprite::tiled);
    fields.Optional("borderScale", &Sprite::borderScale);
}

// A sprite that was given no size takes its natural one.
void Sprite::OnCreate() {
    // A scale of exactly 1, 1, 1 counts as no size, so a sprite that is written as 1 by 1 is
    // resized too.
    if (object().localScale() == Vec3(1)) MakePixelPerfect();
}

void Sprite::SetSpriteName(std::string name) {
    if (name == spriteName()) return;
    _spriteName.text = std::move(name);
    // The unknown name is kept all the same; entry() is then null and Fill() adds nothing.
    if (!spriteName().empty() && !entry()) Log::Error("{}: there is no sprite \"{}\".", object().Path(), spriteName());
}

void Sprite::MakePixelPerfect() {
    if (const Atlas::Entry* sprite = entry()) SetSize(sprite->size);
}

void Sprite::Fill(WidgetShape& shape, Vec2) {
    const Atlas::Entry* sprite = entry();
    // The methods below divide by the size, so a sprite without width or height has to stop here.
    if (!sprite || fillAmount <= 0 || size().x == 0 || size().y == 0) return;

    shape.material = atlas()->material();
    // The order of the tests matters. Tiling ignores a partial fill, and a border counts only for
    // a full sprite: at a fill of 0.5 it is drawn straight or radially, and its corners stretch.
    if (tiled) {
        FillTiled(shape, *sprite);
    } else if (fillAmount < 1 && fillDirection == FillDirection::Radial) {
        FillRadial(shape, *sprite);
    } else if (fillAmount >= 1 && sprite->border != Vec4(0)) {
        FillSliced(shape, *sprite);
    } else {
        FillStraight(shape, *sprite);
    }
}

Rect Sprite::AreaFor(const Atlas::Entry& sprite) const {
    if (!keepAspect) return localRect();
    // A sprite of 100 by 50 in a widget of 200 by 200 is stretched by 2 and 4. The smaller wins,
    // so its share is all of the width and half of the height. With a central pivot it starts at a
    // quarter of the height.
    const Vec2 stretch = size() / sprite.size;
    const Vec2 share = std::min(stretch.x, stretch.y) / stretch;
    const Vec2 corner = (1.0f - share) * FractionOf(pivot());
    return PartOf(localRect(), corner, corner + share);
}

void Sprite::FillSliced(WidgetShape& shape, const Atlas::Entry& sprite) const {
    const Vec4 border = sprite.border;
    const auto xs = Cuts(border.x * borderScale, border.z * borderScale, size().x);
    // Heights count from the bottom, so the bottom margin comes first.
    const auto ys = Cuts(border.w * borderScale, border.y * borderScale, size().y);
    // The picture is cut by the unscaled border and its natural size, the widget by the scaled
    // border and its real size. That difference keeps the corners from stretching with the widget.
    const auto us = Cuts(border.x, border.z, sprite.size.x);
    const auto vs = Cuts(border.w, border.y, sprite.size.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // A missing margin, or margins that meet, leave cells without area.
            if (xs[column] >= xs[column + 1] || ys[row] >= ys[row + 1]) continue;
            shape.AddQuad(PartOf(localRect(), {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                          PartOfPicture(sprite.uv, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}), color());
        }
    }
}

void Sprite::FillTiled(WidgetShape& shape, const Atlas::Entry& sprite) const {
    // The share of the widget that one tile covers. At 0.4 tiles start at 0, 0.4 and 0.8, and the
    // last is cut at 1 and shows half of the picture.
    const Vec2 tile = sprite.size / size();
    for (float y = 0; y < 1; y += tile.y) {
        for (float x = 0; x < 1; x += tile.x) {
            const Vec2 from(x, y);
            const Vec2 to = glm::min(from + tile, Vec2(1));
            shape.AddQuad(PartOf(localRect(), from, to), PartOfPicture(sprite.uv, {0, 0}, (to - from) / tile), color());
        }
    }
}

void Sprite::FillStraight(WidgetShape& shape, const Atlas::Entry& sprite) const {
    const int axis = fillDirection == FillDirection::Vertical ? 1 : 0;
    Vec2 from(0), to(1);
    // A fill of 0.3 covers 0 to 0.3, or 0.7 to 1 when inverted.
    if (invertFill) {
        from[axis] = 1 - Clamp01(fillAmount);
    } else {
        to[axis] = Clamp01(fillAmount);
    }
    // Place and picture are cut by the same fractions, so a partial fill hides part of the picture
    // and does not squeeze it.
    shape.AddQuad(PartOf(AreaFor(sprite), from, to), PartOfPicture(sprite.uv, from, to), color());
}

// A fan of eighths, each a quad with two corners at the centre.
void Sprite::FillRadial(WidgetShape& shape, const Atlas::Entry& sprite) const {
    constexpr float EIGHTH = 0.125f;
    const Rect area = AreaFor(sprite);
    const float direction = invertFill ? -1 : 1;
    // The square's corners lie on odd eighths, so no step goes round a corner and its straight
    // outer edge follows the square. A fill of 0.3 takes steps to 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < fillAmount; turn += EIGHTH) {
        const Vec2 first = OnSquare(direction * turn);
        const Vec2 last = OnSquare(direction * std::min(turn + EIGHTH, fillAmount));
        for (const Vec2 point : {Vec2(0.5f), first, last, Vec2(0.5f)}) {
            // A part from a point to itself has no size; its corner is the point in coordinates.
            const Rect place = PartOf(area, point, point);
            const Rect uv = PartOfPicture(sprite.uv, point, point);
            shape.vertices.push_back({{place.x, place.y}, {uv.x, uv.y}, color()});
        }
    }
}

}  // namespace engine
