#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/materials/Material.h"

namespace engine {

// Carries out draw lists with OpenGL ES 3, in the context that is current.
class GlPainter {
public:
    static bool HasContext();

    GlPainter();

    // Draws in every way that the loaded materials do, where it shows nowhere: drivers finish a shader only when it is
    // used.
    void WarmUp(int samples);

    void BeginFrame(int width, int height, int samples);
    void Draw(const DrawList& list);
    void EndFrame() const { _target->Resolve(); }

    // The frame that has ended.
    void Finish() const { glFinish(); }
    void CopyToWindow(int x, int y) const { _target->CopyToWindow(x, y); }
    Image ReadPixels() const { return _target->ReadPixels(); }

private:
    void BeginCamera(const Camera& camera);
    void DecodeNewPictures(const DrawList& list) const;
    void SendDecodedPictures();
    void DrawSky();
    void Execute(const DrawCall& call, std::span<const Mat4> matrices);
    const GlProgram* Use(const Material& material, bool isSkinned);
    void Scissor(Rect fractionOfViewport) const;

    GlResources _resources;
    std::optional<GlTarget> _target;
    GlVertexArray _noGeometry;
    Material _sky{"Sky", Material::Blend::opaque};

    // Of the camera that is drawing.
    Rect _viewport;
    Mat4 _viewProjection{1};
    ShaderValues _cameraValues;
};

}  // namespace engine
