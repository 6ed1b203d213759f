#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

struct ImDrawData;
struct ImGuiContext;

namespace engine {

class Camera;
class TouchArea;

// Runs Dear ImGui for `Gui` and draws its output. It stands under a `WidgetRoot` with a touch camera: each button gets
// a touch area of its name, through which it hears the finger and keeps it from the widgets behind.
class GuiCanvas final : public Renderer {
public:
    static void Describe(Fields<GuiCanvas>& fields);

    GuiCanvas();

    // The live canvas, ready for this frame's items; empty when there is none.
    static Ref<GuiCanvas> Open();

    void NoteButton(Rect place, const std::string& text);
    void NoteText(const std::string& text) { _building.texts.push_back(text); }

    // It lasts for as long as this frame's picture is shown.
    Material& MaterialFor(std::shared_ptr<Texture> texture);

    // What the buttons and labels on show say.
    const std::vector<std::string>& texts() const { return _shown.texts; }

    void Draw(DrawList& list) override;

private:
    // Dear ImGui's triangles, each as a quad whose last corner is repeated.
    struct Batch {
        const Material* material;
        std::vector<Vertex> vertices;
    };

    struct Frame {
        std::vector<std::string> texts;
        std::deque<Material> materials;
        std::vector<Batch> batches;
        std::size_t buttonCount = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    void LoadFont();
    void BeginFrame();
    void TakeTriangles(const ImDrawData& data);
    Vec3 ToLocal(Vec2 fromTopLeft) const;

    Ref<Camera> camera;
    std::string font;

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    Material _fontMaterial{"Flat", Material::Blend::alpha};
    std::vector<Ref<TouchArea>> _areas;
    Frame _building;
    Frame _shown;
    bool _isOpen = false;
};

}  // namespace engine
