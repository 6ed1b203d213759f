#include "engine/render/gl/GlResources.h"

#include <bit>
#include <cstddef>

#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture.h"

namespace engine {
namespace {

// As Common.glsl numbers them. The matrix takes four.
enum Attribute : GLuint { POSITION, UV, COLOR, JOINTS, WEIGHTS, MATRIX };

void Point(GLuint attribute, int size, GLenum type, bool isNormalized, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, isNormalized, stride, reinterpret_cast<const void*>(offset));
}

template <class List>
void Fill(GLenum target, GLuint buffer, const List& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

// Blending two mipmaps would cost a software renderer a third of its frame, so the nearer one serves alone.
void SetSampling(Texture::Sampling sampling) {
    const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace

GlResources::GlResources() {
    LayOut(_quads);
}

void GlResources::Sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(_textures, isOrphan);
    std::erase_if(_meshes, isOrphan);
}

const GlProgram& GlResources::ProgramFor(const Material& material, bool isSkinned) {
    const std::string defines = GlProgram::DefinesFor(material, isSkinned);
    return _programs.try_emplace({material.shader, defines}, material.shader, defines).first->second;
}

void GlResources::BindTexture(Texture& texture, int unit) {
    const auto [entry, isNew] = _textures.try_emplace(&texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry->second.copy);

    const auto [firstRow, endRow] = texture.TakeChangedRows();
    if (!isNew && firstRow == endRow) return;
    const Image& image = texture.image();
    if (isNew) {
        entry->second.source = texture.weak_from_this();
        SetSampling(texture.sampling);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.width, endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data() + firstRow * image.width);
    }
    if (texture.sampling.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture.ReleasePixels();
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
