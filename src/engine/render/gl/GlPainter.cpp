#include "engine/render/gl/GlPainter.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/materials/Texture.h"

namespace engine {
namespace {

constexpr Rect WHOLE{0, 0, 1, 1};

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// The whole pixels of a part of an area.
Rect PartOf(Rect area, Rect fraction) {
    const float left = std::round(area.x + fraction.x * area.width);
    const float bottom = std::round(area.y + fraction.y * area.height);
    const float right = std::round(area.x + (fraction.x + fraction.width) * area.width);
    const float top = std::round(area.y + (fraction.y + fraction.height) * area.height);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void SetArea(decltype(&glViewport) set, Rect pixels) {
    set(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
        static_cast<GLsizei>(pixels.height));
}

void SetBlending(Material::Blend blend) {
    const bool isOpaque = blend == Material::Blend::opaque;
    Switch(GL_BLEND, !isOpaque);
    glDepthMask(isOpaque);
    glBlendFunc(GL_SRC_ALPHA, blend == Material::Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

ShaderValues ValuesOf(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Instance();
    const float depth = std::max(settings.fogEnd - settings.fogStart, 1.0f);
    ShaderValues values;
    values.SetColor("fogColor", settings.fogColor);
    values.SetFloat("fogStart", settings.fogStart);
    values.SetFloat("fogDensity", camera.atmosphere ? 1 / depth : 0);
    values.SetFloat("atmosphere", camera.atmosphere ? 1 : 0);
    return values;
}

// The width of a pixel at one unit ahead, for a field of view that is vertical.
float PixelSpread(float fieldOfView, Rect viewport) {
    return 2 * std::tan(glm::radians(fieldOfView) / 2) / std::max(viewport.height, 1.0f);
}

// A warm-up holds this many materials' large pictures decoded at once, in full colour with their smaller sizes, while
// the driver takes the one before them. Decoding all at once would hold them all.
constexpr std::size_t MATERIALS_DECODED_AHEAD = 4;

bool HasLargePicture(const Material& material) {
    return std::ranges::any_of(material.textures(), [](const auto& entry) { return entry.second->isLarge(); });
}

// One for each way of drawing, and those with large pictures. The rest, such as the runners that are not being worn,
// stay packed until they are seen.
std::vector<std::shared_ptr<Material>> MaterialsWorthWarming() {
    std::vector<std::shared_ptr<Material>> worthy;
    std::set<std::tuple<std::string, std::string, Material::Blend, bool>> ways;
    for (const std::shared_ptr<Material>& material : Material::Loaded()) {
        const bool isNewWay = ways.emplace(material->shader, GlProgram::DefinesFor(*material, false), material->blend,
                                           material->depthTest)
                                  .second;
        if (isNewWay || HasLargePicture(*material)) worthy.push_back(material);
    }
    return worthy;
}

void DecodeLargePicturesAhead(const Material& material) {
    for (const auto& [name, texture] : material.textures()) texture->DecodeAheadIfLarge();
}

}  // namespace

// Pictures first drawn in the same frame, such as a shelf of runners, are decoded side by side.
void GlPainter::DecodeNewPictures(const DrawList& list) const {
    for (const DrawCall& call : list.calls()) {
        for (const auto& [name, texture] : call.material->textures()) {
            if (!_resources.HasCopyOf(*texture)) texture->DecodeAhead();
        }
    }
}

// A picture decoded ahead goes to the driver at once rather than when it is first drawn, such as the interface's
// sheet while the game loads, so that it is not held twice on top of what is loaded in between.
void GlPainter::SendDecodedPictures() {
    for (const std::shared_ptr<Texture>& texture : Texture::TakeDecodedAhead()) _resources.BindTexture(*texture, 0);
}

bool GlPainter::HasContext() {
    return glGetString(GL_VERSION) != nullptr;
}

GlPainter::GlPainter() {
    _sky.cull = false;
    glDepthFunc(GL_LEQUAL);
}

void GlPainter::BeginFrame(int width, int height, int samples) {
    _resources.Sweep();
    SendDecodedPictures();
    if (!_target || !_target->Matches(width, height, samples)) _target.emplace(width, height, samples);
    _target->BindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void GlPainter::WarmUp(int samples) {
    const std::vector<std::shared_ptr<Material>> materials = MaterialsWorthWarming();
    BeginFrame(1, 1, samples);
    const auto speck = std::make_shared<Mesh>();
    speck->vertices.resize(1);
    speck->influences.resize(1);
    speck->indices = {0, 0, 0};
    const std::vector<Mat4> matrices{Mat4(1)};
    _resources.Stream({}, matrices);

    const auto decodeAhead = [&](std::size_t index) {
        if (index < materials.size()) DecodeLargePicturesAhead(*materials[index]);
    };
    for (std::size_t index = 0; index < MATERIALS_DECODED_AHEAD; ++index) decodeAhead(index);
    for (std::size_t index = 0; index < materials.size(); ++index) {
        decodeAhead(index + MATERIALS_DECODED_AHEAD);
        const Material& material = *materials[index];
        for (const bool isSkinned : {false, true}) {
            if (isSkinned && material.blend != Material::Blend::opaque) continue;
            Execute({.material = &material, .mesh = speck.get(), .indexCount = 3, .isSkinned = isSkinned}, matrices);
        }
    }
}

// The sky goes behind the opaque things after they are drawn, so that none of its pixels is drawn in vain.
void GlPainter::Draw(const DrawList& list) {
    const Camera& camera = list.camera();
    if (list.calls().empty() && camera.clear == Camera::Clear::depth) return;
    BeginCamera(camera);
    DecodeNewPictures(list);
    _resources.Stream(list.quadVertices(), list.matrices());

    const auto firstBlended = std::ranges::find_if(
        list.calls(), [](const DrawCall& call) { return call.material->blend != Material::Blend::opaque; });
    const auto execute = [&](const DrawCall& call) { Execute(call, list.matrices()); };
    std::for_each(list.calls().begin(), firstBlended, execute);
    if (camera.clear == Camera::Clear::sky) DrawSky();
    std::for_each(firstBlended, list.calls().end(), execute);
}

void GlPainter::BeginCamera(const Camera& camera) {
    const Rect screen{0, 0, static_cast<float>(_target->width()), static_cast<float>(_target->height())};
    _viewport = PartOf(screen, camera.viewport);
    _viewProjection = camera.ViewProjection();
    _cameraValues = ValuesOf(camera);
    _cameraValues.SetFloat("pixelSpread", camera.orthographic ? 0 : PixelSpread(camera.fieldOfView, _viewport));

    SetArea(glViewport, _viewport);
    Scissor(WHOLE);
    glDepthMask(GL_TRUE);
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlPainter::DrawSky() {
    if (!Use(_sky, false)) return;
    Scissor(WHOLE);
    glBindVertexArray(_noGeometry);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlPainter::Execute(const DrawCall& call, std::span<const Mat4> matrices) {
    const GlProgram* program = Use(*call.material, call.isSkinned);
    if (!program) return;
    Scissor(call.clip.value_or(WHOLE));
    glFrontFace(call.isMirrored ? GL_CW : GL_CCW);

    call.mesh ? _resources.BindMesh(*call.mesh) : _resources.BindQuads();
    _resources.SelectInstances(call.firstMatrix);
    if (call.isSkinned) program->SetJoints(matrices.subspan(call.firstMatrix, call.matrixCount));
    glDrawElementsInstanced(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT,
                            BufferOffset(call.firstIndex * sizeof(std::uint32_t)), call.instanceCount());
}

const GlProgram* GlPainter::Use(const Material& material, bool isSkinned) {
    const GlProgram& program = _resources.ProgramFor(material, isSkinned);
    if (!program.isUsable()) return nullptr;
    program.Use({&material, &_cameraValues, &RenderSettings::Instance().globals}, _viewProjection);
    for (const auto& [name, unit] : program.samplers()) {
        if (const std::shared_ptr<Texture> texture = material.GetTexture(name)) _resources.BindTexture(*texture, unit);
    }
    SetBlending(material.blend);
    Switch(GL_CULL_FACE, material.cull);
    Switch(GL_DEPTH_TEST, material.depthTest);
    return &program;
}

void GlPainter::Scissor(Rect fractionOfViewport) const {
    SetArea(glScissor, PartOf(_viewport, fractionOfViewport));
}

}  // namespace engine
