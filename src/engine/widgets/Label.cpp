/*
 * Turns a text into quads, one for each visible letter and pass. Layout() lays the text out when
 * it is first needed and keeps the result until the text, the limits or the typeface change; the
 * sizes, the shown text and the drawing all read from it. Fill() runs the passes, the effect's
 * first and the letters' own last, and starts over if the typeface changes its sheet meanwhile.
 * Layout lengths are multiples of the font size, because the object's scale enlarges them later.
 */
#include "engine/widgets/Label.h"

#include "engine/widgets/text/Typeface.h"

namespace engine {

ENGINE_COMPONENT(Label);

void Label::Describe(Fields<Label>& fields) {
    fields.Inherit<Widget>();
    fields.Optional("text", &Label::_text);
    fields.Optional("font", &Label::_font);
    fields.Optional("lineWidth", &Label::lineWidth);
    fields.Optional("maxHeight", &Label::maxHeight);
    fields.Optional("maxLines", &Label::maxLines);
    fields.Optional("shrinkToFit", &Label::shrinkToFit);
    fields.Optional("lineSpacing", &Label::lineSpacing);
    fields.Optional("markup", &Label::markup);
    fields.Optional("effect", &Label::effect);
    fields.Optional("effectColor", &Label::effectColor);
    fields.Optional("effectSize", &Label::effectSize);
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // The text is not among the things that Layout() compares, so the old layout has to be dropped
    // here.
    _layout.reset();
}

std::string Label::ShownText() const {
    std::string shown;
    for (const TextLayout::Line& line : Layout().lines) {
        // Layout() returns the same kept object throughout, so comparing addresses tells the first
        // line from the others.
        if (&line != &Layout().lines.front()) shown += '\n';
        for (const TextLayout::Letter& letter : line.letters)
            shown += _text.substr(letter.begin, letter.end - letter.begin);
    }
    return shown;
}

const TextLayout& Label::Layout() const {
    // Limits are handed over in font sizes: a width of 200 at a scale of 20 is 10. The lower bound
    // keeps a label that is scaled to nothing from dividing by zero, and a mirrored one counts by
    // its absolute scale.
    const float fontSize = std::max(std::abs(object().localScale().x), 1e-3f);
    const TextLayout::Limits limits{lineWidth / fontSize, maxHeight / fontSize, maxLines,
                                    lineSpacing,          shrinkToFit,          markup};
    Typeface& typeface = font()->typeface();
    // The limits come from public fields and the object's scale, which change without notice, so
    // they are compared at each call.
    if (!_layout || limits != _laidOutLimits || &typeface != _laidOutTypeface) {
        _layout = TextLayout::Of(_text, typeface, limits);
        _laidOutLimits = limits;
        _laidOutTypeface = &typeface;
    }
    return *_layout;
}

void Label::Fill(WidgetShape& shape, Vec2 pixelsPerUnit) {
    const Typeface& typeface = font()->typeface();
    // Letters that were shrunk to fit are requested at the size at which they will really be seen.
    const float screenSize = pixelsPerUnit.x * Layout().shrinkage;

    // Should the sheet of letters fill up on the way, the earlier letters are drawn again into the new one.
    shape.material = typeface.sheet();
    FillPasses(shape, screenSize);
    // Glyph coordinates belong to the sheet they were taken from, so the quads are kept only if it
    // is still the same one.
    if (shape.material == typeface.sheet()) return;
    shape.vertices.clear();
    FillPasses(shape, screenSize);
    shape.material = typeface.sheet();
}

void Label::FillPasses(WidgetShape& shape, float screenSize) const {
    // The effect fades with the label: an effect alpha of 0.5 on a label at 0.5 gives 0.25.
    const Color behind = effectColor.WithAlpha(effectColor.a * alpha());
    if (effect == Effect::Shadow) FillPass(shape, screenSize, {{0, -effectSize}, 0, behind});
    if (effect == Effect::Outline) {
        FillPass(shape, screenSize, {{0, -effectSize * 0.75f}, effectSize, behind});
        FillPass(shape, screenSize, {{0, 0}, effectSize, behind});
    }
    // Added last, so that the letters lie over their effect. Without a colour in the pass, they
    // take their own.
    FillPass(shape, screenSize, {{0, 0}, 0, std::nullopt});
}

// Capitals stand in the middle of their line, so a label that is centred on a button looks it.
void Label::FillPass(WidgetShape& shape, float screenSize, const Pass& pass) const {
    Typeface& typeface = font()->typeface();
    const TextLayout& layout = Layout();
    const float scale = layout.shrinkage;
    const Rect box = localRect();

    // The pen starts on the first baseline. With capitals 0.7 high it is 0.85 below the top, which
    // leaves 0.15 above and below them in a line of height 1.
    Vec2 pen(0, box.y + box.height - (1 + typeface.capitalHeight()) / 2 * scale);
    for (const TextLayout::Line& line : layout.lines) {
        // The room left over is shared out by the pivot: a line of 6 in a box of 10 starts at 0, 2
        // or 4 for left, centre and right.
        pen.x = box.x + (box.width - line.width * scale) * FractionOf(pivot()).x;
        for (const TextLayout::Letter& letter : line.letters) {
            const Typeface::Glyph glyph = typeface.GlyphOf(letter.code, screenSize, pass.outline);
            const Vec2 corner = pen + (Vec2(glyph.area.x, glyph.area.y) + pass.offset) * scale;
            // A colour from the markup still takes the label's alpha, so that the whole text fades
            // together.
            const Color own = letter.color ? letter.color->WithAlpha(alpha()) : color();
            // A glyph without an area adds no quad, but the pen moves on below.
            if (glyph.area.width > 0) {
                shape.AddQuad({corner.x, corner.y, glyph.area.width * scale, glyph.area.height * scale}, glyph.uv,
                              pass.color.value_or(own));
            }
            pen.x += letter.advance * scale;
        }
        pen.y -= lineSpacing * scale;
    }
}

}  // namespace engine
