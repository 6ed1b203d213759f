#pragma once

#include <string>

#include "engine/widgets/Widget.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

// Text. Its object's scale is its font size, and its lines are aligned by its pivot.
class Label final : public Widget {
public:
    // `Outline` also has a drop edge, as the interface's panels do.
    ENGINE_NESTED_ENUM(Effect, None, Shadow, Outline);

    static void Describe(Fields<Label>& fields);

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);

    // As much of the text as there is room for.
    std::string processedText() const { return _text.substr(0, Layout().shownBytes); }

    // What a player reads: the lines that are shown, without colour marks.
    std::string ShownText() const;

    std::shared_ptr<Font> font() const { return _font ? _font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }

    // Known as soon as the text is set, also while it is inactive.
    Vec2 relativeSize() const override { return Layout().size; }

    // The text's width and height in its parent's units.
    Vec2 size() const { return relativeSize() * Vec2(object().localScale()); }

    void MakePixelPerfect() override { SetSize(Vec2(font()->size())); }
    void Fill(WidgetShape& shape, Vec2 pixelsPerUnit) override;

    // The room that it has, in its parent's units; 0 for no limit.
    float lineWidth = 0;
    float maxHeight = 0;
    int maxLines = 0;

    // A text that does not fit is drawn smaller, and not cut off. It then keeps to one line, or to the lines that it
    // was written in, unless `maxLines` or `maxHeight` allows more.
    bool shrinkToFit = false;
    float lineSpacing = 1.05f;

    // Whether "[rrggbb]" and "[-]" colour the text. Turn it off for names that people chose.
    bool markup = true;

    Effect effect = Effect::None;
    Color effectColor = BLACK;

    // The outline's thickness and the shadow's drop, as a share of the font size.
    float effectSize = 0.08f;

private:
    struct Pass {
        Vec2 offset;
        float outline;
        std::optional<Color> color;
    };

    const TextLayout& Layout() const;
    void FillPasses(WidgetShape& shape, float screenSize) const;
    void FillPass(WidgetShape& shape, float screenSize, const Pass& pass) const;

    std::string _text;
    std::shared_ptr<Font> _font;

    mutable std::optional<TextLayout> _layout;
    mutable TextLayout::Limits _laidOutLimits;
    mutable const Typeface* _laidOutTypeface = nullptr;
};

}  // namespace engine
