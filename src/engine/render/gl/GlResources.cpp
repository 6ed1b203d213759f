#include "engine/render/gl/GlResources.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/device/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture.h"

namespace engine {
namespace {

// As Common.glsl numbers them. The matrix takes four.
enum Attribute : GLuint { POSITION, UV, COLOR, JOINTS, WEIGHTS, MATRIX };

void Point(GLuint attribute, int size, GLenum type, bool isNormalized, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, isNormalized, stride, BufferOffset(offset));
}

template <class List>
void Fill(GLenum target, GLuint buffer, const List& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

// Blending two mipmaps would cost a software renderer a third of its frame, so the nearer one serves alone.
void SetSampling(Texture::Sampling sampling, GlResources::PixelLayout layout) {
    const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (layout != GlResources::PixelLayout::coverage && layout != GlResources::PixelLayout::white) return;
    // Coverage reads as white with the coverage as its alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

std::uint16_t Bits(std::uint8_t channel, int count) {
    const int most = (1 << count) - 1;
    return static_cast<std::uint16_t>((channel * most + 127) / 255);
}

std::span<const PackedColor> Rows(const Image& image, int firstRow, int endRow) {
    return std::span(image.pixels).subspan(firstRow * image.width, (endRow - firstRow) * image.width);
}

std::vector<std::uint8_t> AlphaRows(const Image& image, int firstRow, int endRow) {
    const std::span<const PackedColor> pixels = Rows(image, firstRow, endRow);
    std::vector<std::uint8_t> alpha(pixels.size());
    std::ranges::transform(pixels, alpha.begin(), &PackedColor::a);
    return alpha;
}

// Five bits of red, six of green and five of blue, red highest.
std::vector<std::uint16_t> SixteenBitRows(const Image& image, int firstRow, int endRow) {
    const std::span<const PackedColor> pixels = Rows(image, firstRow, endRow);
    std::vector<std::uint16_t> packed(pixels.size());
    std::ranges::transform(pixels, packed.begin(), [](PackedColor color) {
        return static_cast<std::uint16_t>(Bits(color.r, 5) << 11 | Bits(color.g, 6) << 5 | Bits(color.b, 5));
    });
    return packed;
}

// Rows of a picture at one level of detail, in a layout made from its colours.
void SendPictureRows(const Image& image, GlResources::PixelLayout layout, GLint level, int firstRow, int endRow,
                     bool isNew) {
    const auto send = [&](GLint inside, GLenum format, GLenum type, const void* rows) {
        if (isNew) {
            glTexImage2D(GL_TEXTURE_2D, level, inside, image.width, image.height, 0, format, type, rows);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, image.width, endRow - firstRow, format, type, rows);
        }
    };
    if (layout == GlResources::PixelLayout::white) {
        send(GL_R8, GL_RED, GL_UNSIGNED_BYTE, AlphaRows(image, firstRow, endRow).data());
    } else if (layout == GlResources::PixelLayout::opaqueColor) {
        send(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, SixteenBitRows(image, firstRow, endRow).data());
    } else {
        send(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, Rows(image, firstRow, endRow).data());
    }
}

// The smaller sizes of a new picture, in its own layout. The driver's level 0 is the picture's mipmap `firstLevel`: the
// full size, sent already, when that is 0. Those of glyphs, and of rows written since, the driver makes.
void SendMipmaps(Texture& texture, GlResources::PixelLayout layout, bool isNew, int firstLevel) {
    if (!isNew || layout == GlResources::PixelLayout::coverage) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    const std::vector<Image> mipmaps = texture.TakeMipmaps();
    for (int level = std::max(firstLevel, 1); level <= std::ssize(mipmaps); ++level) {
        const Image& image = mipmaps[level - 1];
        SendPictureRows(image, layout, level - firstLevel, 0, image.height, true);
    }
}

// The mipmap that the driver draws a picture from where it shows at its usual size in a window of this size: the
// nearest to the window's scale, as it picks between them.
int UsualMipmap(Vec2 window) {
    const Vec2 full = RenderSettings::Instance().fullDetailWindow;
    const float scale = std::min(window.x / full.x, window.y / full.y);
    return scale > 0 ? std::max(static_cast<int>(std::lround(-std::log2(scale))), 0) : 0;
}

}  // namespace

GlResources::GlResources() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows come packed tight in every layout
    LayOut(_quads);
}

void GlResources::Sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(_textures, isOrphan);
    std::erase_if(_meshes, isOrphan);
    ForgetPicturesTooSmallForTheWindow();
}

// A window that has grown shows some pictures larger than the size that the driver has of them, and they go again.
void GlResources::ForgetPicturesTooSmallForTheWindow() {
    if (Screen::Width() <= 0 || Screen::Height() <= 0) return;
    const int usual = UsualMipmap(Screen::Size());
    if (usual >= std::exchange(_usualMipmap, usual)) return;
    std::erase_if(_textures, [&](const auto& entry) { return entry.second.copy.sizesLeftOut > usual; });
}

const GlProgram& GlResources::ProgramFor(const Material& material, bool isSkinned) {
    const std::string defines = GlProgram::DefinesFor(material, isSkinned);
    return _programs.try_emplace({material.shader, defines}, material.shader, defines).first->second;
}

void GlResources::BindTexture(Texture& texture, int unit) {
    auto [firstRow, endRow] = texture.TakeChangedRows();
    if (firstRow != endRow) ForgetCopyTooNarrowFor(texture);
    const auto [entry, isNew] = _textures.try_emplace(&texture);
    Picture& picture = entry->second.copy;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, picture.name);

    if (!isNew && firstRow == endRow) return;
    if (isNew) {
        entry->second.source = texture.weak_from_this();
        picture.layout = LayoutFor(texture);
        picture.sizesLeftOut = SizesToLeaveOut(texture, picture.layout);
        SetSampling(texture.sampling, picture.layout);
        std::tie(firstRow, endRow) = std::pair(0, texture.height());
    }
    if (picture.sizesLeftOut == 0) SendRows(texture, picture.layout, firstRow, endRow, isNew);
    if (texture.sampling.hasMipmaps) SendMipmaps(texture, picture.layout, isNew, picture.sizesLeftOut);
    texture.ReleasePixels();
}

// Rows written over a file's picture that the driver has smaller, or in fewer bytes a pixel than they need, send all of
// it again, into a texture of its own.
void GlResources::ForgetCopyTooNarrowFor(const Texture& texture) {
    const auto found = _textures.find(&texture);
    if (found == _textures.end()) return;
    const Picture& picture = found->second.copy;
    if (picture.sizesLeftOut > 0 || picture.layout != LayoutFor(texture)) _textures.erase(found);
}

// Only a file's picture goes smaller, until something writes over it, and it keeps one pixel at least.
int GlResources::SizesToLeaveOut(const Texture& texture, PixelLayout layout) {
    if (!texture.isPacked() || !texture.sampling.hasMipmaps || layout == PixelLayout::coverage) return 0;
    const int smallerSizes = std::bit_width(static_cast<unsigned>(std::max(texture.width(), texture.height()))) - 1;
    return std::min(UsualMipmap(Screen::Size()), smallerSizes);
}

// A software renderer keeps every texture in the process's own memory. A painted picture with nothing to see through
// loses nothing that shows in two bytes a pixel, and glyphs and white glows need only their alpha.
GlResources::PixelLayout GlResources::LayoutFor(const Texture& texture) {
    if (texture.isCoverage()) return PixelLayout::coverage;
    if (!texture.isPacked()) return PixelLayout::color;
    if (texture.image().IsOpaque()) return PixelLayout::opaqueColor;
    return texture.image().IsWhite() ? PixelLayout::white : PixelLayout::color;
}

void GlResources::SendRows(const Texture& texture, PixelLayout layout, int firstRow, int endRow, bool isNew) {
    if (layout != PixelLayout::coverage) {
        SendPictureRows(texture.image(), layout, 0, firstRow, endRow, isNew);
        return;
    }
    const std::uint8_t* rows = texture.coverage().subspan(firstRow * texture.width()).data();
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE, rows);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.width(), endRow - firstRow, GL_RED, GL_UNSIGNED_BYTE,
                        rows);
    }
}

void GlResources::BindMesh(const Mesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(&mesh);
    const Geometry& geometry = entry->second.copy;
    glBindVertexArray(geometry.layout);
    if (!isNew) return;

    entry->second.source = mesh.weak_from_this();
    LayOut(geometry);
    Fill(GL_ARRAY_BUFFER, geometry.vertices, mesh.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, mesh.indices, GL_STATIC_DRAW);
    if (mesh.influences.empty()) return;

    using Influence = Mesh::Influence;
    Fill(GL_ARRAY_BUFFER, geometry.influences, mesh.influences, GL_STATIC_DRAW);
    Point(JOINTS, 4, GL_UNSIGNED_BYTE, false, sizeof(Influence), offsetof(Influence, joints));
    Point(WEIGHTS, 4, GL_FLOAT, false, sizeof(Influence), offsetof(Influence, weights));
}

void GlResources::LayOut(const Geometry& geometry) {
    glBindVertexArray(geometry.layout);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    Point(POSITION, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    Point(UV, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    Point(COLOR, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    for (GLuint column = 0; column < 4; ++column) glVertexAttribDivisor(MATRIX + column, 1);
}

void GlResources::Stream(std::span<const Vertex> quadVertices, std::span<const Mat4> matrices) {
    Fill(GL_ARRAY_BUFFER, _matrices, matrices, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, _quads.vertices, quadVertices, GL_STREAM_DRAW);
    if (quadVertices.size() / 4 > _indexedQuads) IndexQuads(std::bit_ceil(quadVertices.size() / 4));
}

void GlResources::IndexQuads(std::size_t count) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < count; ++quad) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    BindQuads();
    Fill(GL_ELEMENT_ARRAY_BUFFER, _quads.indices, indices, GL_STATIC_DRAW);
    _indexedQuads = count;
}

void GlResources::BindQuads() const {
    glBindVertexArray(_quads.layout);
}

void GlResources::SelectInstances(int firstMatrix) const {
    glBindBuffer(GL_ARRAY_BUFFER, _matrices);
    for (GLuint column = 0; column < 4; ++column) {
        Point(MATRIX + column, 4, GL_FLOAT, false, sizeof(Mat4), firstMatrix * sizeof(Mat4) + column * sizeof(Vec4));
    }
}

}  // namespace engine
