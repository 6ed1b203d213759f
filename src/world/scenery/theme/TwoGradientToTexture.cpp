/*
 * Samples both gradients into a single row of pixels and makes a texture of it, which is kept and
 * also returned. Each call bakes a new one from the current fields.
 */
#include "world/scenery/theme/TwoGradientToTexture.h"

#include "engine/assets/Image.h"
#include "engine/render/materials/Texture.h"

namespace dashmere {

ENGINE_COMPONENT(TwoGradientToTexture);

void TwoGradientToTexture::Describe(engine::Fields<TwoGradientToTexture>& fields) {
    fields.Optional("firstGradient", &TwoGradientToTexture::firstGradient);
    fields.Optional("secondGradient", &TwoGradientToTexture::secondGradient);
    fields.Optional("pixelWidth", &TwoGradientToTexture::pixelWidth);
}

std::shared_ptr<engine::Texture> TwoGradientToTexture::Initialize() {
    engine::Image row(pixelWidth, 1);
    const float half = static_cast<float>(pixelWidth - 1) / 2;
    for (int x = 0; x < pixelWidth; ++x) {
        // Runs from 0 to 2 over the row. With 64 pixels, half is 31.5: pixel 31 reads the first
        // gradient at 0.98, pixel 32 the second at 0.02, and pixel 63 the second at 1.
        const float place = static_cast<float>(x) / half;
        row.At(x, 0) = engine::PackedColor::From(2 * x < pixelWidth ? firstGradient.Evaluate(place)
                                                                    : secondGradient.Evaluate(place - 1));
    }
    gradientTexture = engine::Texture::Create(std::move(row));
    return gradientTexture;
}

}  // namespace dashmere
