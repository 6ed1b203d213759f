/*
 * Draws one texture over the widget's whole rectangle, with a material that is made at the first
 * fill and kept while the texture stays the same.
 */
#include "engine/widgets/Picture.h"

#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture.h"

namespace engine {

ENGINE_COMPONENT(Picture);

void Picture::Describe(Fields<Picture>& fields) {
    fields.Inherit<Widget>();
    fields.Optional("texture", &Picture::texture);
}

void Picture::OnEnable() {
    Widget::OnEnable();
    if (texture) texture->DecodeAheadIfLarge();
}

void Picture::MakePixelPerfect() {
    if (texture) SetSize(Vec2(texture->width(), texture->height()));
}

void Picture::Fill(WidgetShape& shape, Vec2) {
    if (!texture) return;
    // The texture is a public field that can be swapped at any time, so the kept material is
    // checked against it at each fill.
    if (!_material || _material->mainTexture() != texture) _material = WidgetMaterial(texture);
    shape.material = _material;
    shape.AddQuad(localRect(), {0, 0, 1, 1}, color());
}

}  // namespace engine
