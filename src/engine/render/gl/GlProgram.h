#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <vector>

#include "engine/render/materials/ShaderValues.h"

namespace engine {

class Material;

// One variant of a shader in content/shaders, compiled after Common.glsl. One that does not compile is logged and
// draws nothing.
class GlProgram {
public:
    struct Sampler {
        std::string name;
        int unit;
    };

    // The `#define` lines that pick the variant for a material.
    static std::string DefinesFor(const Material& material, bool isSkinned);

    GlProgram(const std::string& shader, const std::string& defines);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool isUsable() const { return _isUsable; }
    const std::vector<Sampler>& samplers() const { return _samplers; }

    // Makes it current, with each value from the first of `sources` that has it.
    void Use(std::initializer_list<const ShaderValues*> sources, const Mat4& viewProjection) const;
    void SetJoints(std::span<const Mat4> joints) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    bool AddStage(GLenum stage, const std::string& shader, const std::string& defines) const;
    void ListUniforms();

    GLuint _program;
    bool _isUsable = false;
    GLint _viewProjection = -1;
    GLint _joints = -1;
    std::vector<Uniform> _uniforms;
    std::vector<Sampler> _samplers;
};

}  // namespace engine
