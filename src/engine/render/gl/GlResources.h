#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

class Texture;

// The driver's copies of meshes, textures and shaders, each made when it is first drawn.
class GlResources {
public:
    // How the driver holds a texture's pixels, chosen when it is first drawn. A white picture keeps only its alpha.
    enum class PixelLayout { color, opaqueColor, coverage, white };

    GlResources();

    // Lets go of the copies of what no longer exists, and of the pictures that the window has outgrown.
    void Sweep();

    const GlProgram& ProgramFor(const Material& material, bool isSkinned);
    void BindTexture(Texture& texture, int unit);
    bool HasCopyOf(const Texture& texture) const { return _textures.contains(&texture); }
    void BindMesh(const Mesh& mesh);

    // Replaces the quads and the instances' matrices that the following draws use.
    void Stream(std::span<const Vertex> quadVertices, std::span<const Mat4> matrices);
    void BindQuads() const;

    // Makes the bound geometry's instances begin at one of the streamed matrices.
    void SelectInstances(int firstMatrix) const;

private:
    struct Geometry {
        GlVertexArray layout;
        GlBuffer vertices, indices, influences;
    };

    struct Picture {
        GlTexture name;
        PixelLayout layout = PixelLayout::color;
        int sizesLeftOut = 0;  // the driver's picture begins at this mipmap
    };

    // The weak pointer keeps the source's address from being used again while it is a key.
    template <class Copy>
    struct Uploaded {
        std::weak_ptr<const void> source;
        Copy copy;
    };

    void ForgetPicturesTooSmallForTheWindow();
    void ForgetCopyTooNarrowFor(const Texture& texture);
    static void LayOut(const Geometry& geometry);
    static PixelLayout LayoutFor(const Texture& texture);
    static int SizesToLeaveOut(const Texture& texture, PixelLayout layout);
    static void SendRows(const Texture& texture, PixelLayout layout, int firstRow, int endRow, bool isNew);
    void IndexQuads(std::size_t count);

    std::map<std::pair<std::string, std::string>, GlProgram> _programs;
    std::unordered_map<const Texture*, Uploaded<Picture>> _textures;
    std::unordered_map<const Mesh*, Uploaded<Geometry>> _meshes;
    Geometry _quads;
    std::size_t _indexedQuads = 0;
    int _usualMipmap = 0;
    GlBuffer _matrices;
};

}  // namespace engine
