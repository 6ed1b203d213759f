/*
 * Builds a shader program from one source file compiled twice, with defines that select the stage
 * and the material's features. After linking it lists the active uniforms, so each use can look
 * their values up by name in a chain of sources. A program that fails to build logs why and stays
 * unusable, which the painter checks before drawing. Joints are set separately, after the program
 * is in use.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/render/materials/Material.h"

namespace engine {
namespace {

std::string ShaderPath(const std::string& shader) {
    return fmt::format("content/shaders/{}.glsl", shader);
}

void LogFailure(const std::string& shader, GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    // Zeroed, so the text is terminated even if the driver writes nothing. Longer logs are cut
    // off.
    std::array<char, 2048> text{};
    readLog(object, text.size(), nullptr, text.data());
    Log::Error("{}: {}", ShaderPath(shader), text.data());
}

Vec4 FirstValue(std::initializer_list<const ShaderValues*> sources, std::string_view name) {
    for (const ShaderValues* source : sources) {
        // Earlier sources win. The painter passes the material, then the camera's values, then the
        // globals, so a material can override fog or sky values.
        if (const Vec4* value = source->Find(name)) return *value;
    }
    return Vec4(0);
}

}  // namespace

std::string GlProgram::DefinesFor(const Material& material, bool isSkinned) {
    std::string defines;
    if (isSkinned) defines += "#define SKINNED\n";
    if (material.cutout) defines += "#define CUTOUT\n";
    // A texture named "_MainTex" yields HAS_MainTex. The painter's warm-up also compares this text
    // to tell ways of drawing apart.
    for (const auto& [name, texture] : material.textures()) defines += fmt::format("#define HAS{}\n", name);
    return defines;
}

GlProgram::GlProgram(const std::string& shader, const std::string& defines) : _program(glCreateProgram()) {
    if (!AddStage(GL_VERTEX_SHADER, shader, "#define VERTEX\n" + defines)) return;
    if (!AddStage(GL_FRAGMENT_SHADER, shader, defines)) return;
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    _isUsable = isLinked;
    _isUsable ? ListUniforms() : LogFailure(shader, _program, glGetProgramInfoLog);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

bool GlProgram::AddStage(GLenum stage, const std::string& shader, const std::string& defines) const {
    const Content& content = Content::Instance();
    // The version has to come first in GLSL. Restarting the line count after the common code makes
    // errors point at lines of the shader's own file.
    const std::string source = fmt::format("#version 300 es\n{}{}\n#line 1\n{}", defines,
                                           content.Read(ShaderPath("Common")), content.Read(ShaderPath(shader)));
    const char* text = source.c_str();
    const GLuint compiled = glCreateShader(stage);
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) LogFailure(shader, compiled, glGetShaderInfoLog);
    glAttachShader(_program, compiled);
    // Only marks the shader for deletion; it lives on while attached and goes with the program.
    glDeleteShader(compiled);
    return isCompiled;
}

void GlProgram::ListUniforms() {
    // Setting a sampler's unit below acts on the program in use.
    glUseProgram(_program);
    _viewProjection = glGetUniformLocation(_program, "viewProjection");
    _joints = glGetUniformLocation(_program, "joints");

    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(_program, name.data());
        if (type == GL_SAMPLER_2D) {
            // The unit is the list's size before the entry is added, so samplers get 0, 1, 2 and
            // so on. A program keeps its uniforms, so setting the units once is enough.
            _samplers.push_back({name.data(), static_cast<int>(_samplers.size())});
            glUniform1i(location, _samplers.back().unit);
        } else if (type != GL_FLOAT_MAT4) {
            _uniforms.push_back({name.data(), location, type});
        }
    }
}

void GlProgram::Use(std::initializer_list<const ShaderValues*> sources, const Mat4& viewProjection) const {
    glUseProgram(_program);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    for (const auto& [name, location, type] : _uniforms) {
        // Each listed uniform is set on every use, with zeros when no source has it, so nothing
        // lingers from the last material drawn with this program.
        const Vec4 value = FirstValue(sources, name);
        switch (type) {
            case GL_FLOAT: glUniform1f(location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
            default: glUniform4f(location, value.x, value.y, value.z, value.w);
        }
    }
}

void GlProgram::SetJoints(std::span<const Mat4> joints) const {
    // Needs this program in use and at least one joint, as it reads the first. The matrices go up
    // as one contiguous run.
    glUniformMatrix4fv(_joints, static_cast<GLsizei>(joints.size()), GL_FALSE, glm::value_ptr(joints.front()));
}

}  // namespace engine
