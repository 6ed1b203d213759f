/*
 * Runs at most one Dear ImGui frame per update and turns its output into quads for the renderer.
 * The first `Open` begins the frame, and items then gather in `_building`. `LateUpdate` ends it,
 * adds the triangles and moves everything to `_shown`, which `Draw` reads. Touch areas carry the
 * finger back into Dear ImGui's mouse state, which it evaluates when the next frame begins.
 * Texture identifiers are pointers to `Material` throughout, for the font as well as for images.
 */
#include "engine/gui/GuiCanvas.h"

#include <imgui.h>

#include <bit>

#include "engine/assets/Content.h"
#include "engine/base/Services.h"
#include "engine/base/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/materials/Texture.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace engine {
namespace {

constexpr float FONT_PIXELS = 28;
constexpr float LINES_ON_SCREEN = 44;
// Dear ImGui needs a time step above zero, even when no time has passed between frames.
constexpr float SHORTEST_FRAME = 1e-4f;

// Of two buttons that overlap, Dear ImGui gives the finger to the earlier, so the later lies this much farther back.
constexpr float BUTTON_DEPTH = 0.1f;

// Holds the canvas that was enabled last, which is the one `Open` hands out.
struct LiveCanvas {
    Ref<GuiCanvas> canvas;
};

// Makes the finger on its touch area Dear ImGui's mouse.
class GuiFinger final : public Component {
public:
    static void Describe(Fields<GuiFinger>& fields) { fields.Message("OnPress", &GuiFinger::OnPress); }

private:
    void OnPress(bool isPressed) {
        const Vec2 finger = TouchRouter::Instance().currentPosition();
        ImGuiIO& io = ImGui::GetIO();
        // Touches count from the bottom and the mouse from the top: on a screen 1000 pixels high,
        // 300 becomes 700. Position and button change together, so the press is judged at the
        // right spot.
        io.MousePos = {finger.x, static_cast<float>(Screen::Height()) - finger.y};
        io.MouseDown[0] = isPressed;
    }
};

}  // namespace

ENGINE_COMPONENT(GuiCanvas);

void GuiCanvas::Describe(Fields<GuiCanvas>& fields) {
    fields.Required("camera", &GuiCanvas::camera);
    fields.Required("font", &GuiCanvas::font);
}

GuiCanvas::GuiCanvas() : _context(nullptr, ImGui::DestroyContext) {}

Ref<GuiCanvas> GuiCanvas::Open() {
    Ref<GuiCanvas> canvas = Service<LiveCanvas>().canvas;
    if (!canvas || !canvas->isLive()) return nullptr;
    // The flag lets only the first caller begin the frame. `LateUpdate` clears it again.
    if (!std::exchange(canvas->_isOpen, true)) canvas->BeginFrame();
    return canvas;
}

void GuiCanvas::OnCreate() {
    _context.reset(ImGui::CreateContext());
    // Without a file name Dear ImGui keeps its window settings off the disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetStyle().FrameRounding = 6;
    ImGui::GetStyle().WindowPadding = {4, 4};
    LoadFont();
}

void GuiCanvas::OnEnable() {
    Renderer::OnEnable();
    Service<LiveCanvas>().canvas = *this;
}

void GuiCanvas::LoadFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const Content& content = Content::Instance();
    if (!content.Exists(font)) throw ContentError(font + ": is missing");
    atlas.AddFontFromFileTTF(content.PathOf(font).c_str(), FONT_PIXELS);

    unsigned char* pixels = nullptr;
    Image image;
    atlas.GetTexDataAsRGBA32(&pixels, &image.width, &image.height);
    const auto* first = reinterpret_cast<const PackedColor*>(pixels);
    // The pixels belong to the atlas, so they are copied into the image.
    image.pixels.assign(first, first + image.width * image.height);

    _fontMaterial.depthTest = false;
    _fontMaterial.SetMainTexture(Texture::Create(std::move(image)));
    // The identifier is the address of a member, so it stays valid as long as the canvas does.
    atlas.SetTexID(&_fontMaterial);
}

void GuiCanvas::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::RealDelta(), SHORTEST_FRAME);
    // Glyphs are rasterised once and scaled to the screen: a height of 1232 gives 1232 / 44 / 28 =
    // 1, and twice that height gives 2.
    io.FontGlobalScale = io.DisplaySize.y / LINES_ON_SCREEN / FONT_PIXELS;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}

void GuiCanvas::NoteButton(Rect place, const std::string& text) {
    const std::size_t index = _building.buttonCount++;
    // Areas are reused by index from frame to frame. A new one is made only when a frame has more
    // buttons than any before it.
    if (index == _areas.size()) {
        const Ref<Object> holder = Object::Create(text, object());
        holder->AddComponent<GuiFinger>();
        _areas.push_back(holder->AddComponent<TouchArea>());
    }
    const Vec3 first = ToLocal({place.x, place.y});
    const Vec3 last = ToLocal({place.x + place.width, place.y + place.height});
    TouchArea& area = *_areas[index];
    area.object().SetName(text);
    // The third button has index 2 and lies 0.2 behind the first.
    area.center = (first + last) / 2.0f + FORWARD * (BUTTON_DEPTH * static_cast<float>(index));
    // Going down the screen lowers the local y, so the difference can be negative and only its
    // magnitude is a size.
    area.size = glm::abs(Vec2(last - first));
    NoteText(text);
}

Material& GuiCanvas::MaterialFor(std::shared_ptr<Texture> texture) {
    // Copying the font material keeps its blending and its disabled depth test. A deque leaves its
    // elements in place as it grows, which matters because draw commands hold their addresses.
    Material& material = _building.materials.emplace_back(_fontMaterial);
    material.SetMainTexture(std::move(texture));
    return material;
}

void GuiCanvas::LateUpdate() {
    if (std::exchange(_isOpen, false)) {
        ImGui::End();
        ImGui::Render();
        // This has to come before the swap below, since the batches are added to `_building`.
        TakeTriangles(*ImGui::GetDrawData());
    }
    // In a frame that asked for nothing, `_building` is empty, so the old picture disappears and
    // every touch area is disabled.
    _shown = std::exchange(_building, {});
    for (std::size_t i = 0; i < _areas.size(); ++i) _areas[i]->SetEnabled(i < _shown.buttonCount);
}

void GuiCanvas::TakeTriangles(const ImDrawData& data) {
    const Vec3 origin = ToLocal({0, 0});
    // The y factor carries the flip from top-down pixels to local units. If 1000 by 500 pixels
    // cover 10 by 5 units of an unrotated canvas, the factors are 0.01 and -0.01.
    const Vec2 unitsPerPixel = Vec2(ToLocal(Screen::Size()) - origin) / Screen::Size();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            Batch& batch = _building.batches.emplace_back(Batch{static_cast<const Material*>(command.TextureId)});
            for (unsigned first = command.IdxOffset; first < command.IdxOffset + command.ElemCount; first += 3) {
                // Quads need four corners, so the third is repeated and the second half of the
                // quad has no area.
                for (const unsigned corner : {0, 1, 2, 2}) {
                    const ImDrawVert& vertex = list->VtxBuffer[list->IdxBuffer[first + corner]];
                    batch.vertices.push_back({origin + Vec3(Vec2(vertex.pos.x, vertex.pos.y) * unitsPerPixel, 0),
                                              {vertex.uv.x, vertex.uv.y},
                                              std::bit_cast<PackedColor>(vertex.col)});
                }
            }
        }
    }
}

Vec3 GuiCanvas::ToLocal(Vec2 fromTopLeft) const {
    const Vec3 world = camera->ScreenToWorldPoint({fromTopLeft.x, Screen::Size().y - fromTopLeft.y, 0});
    // Dropping the local depth puts every point in the canvas's own plane.
    return {Vec2(object().InverseTransformPoint(world)), 0};
}

void GuiCanvas::Draw(DrawList& list) {
    // Pixels were converted through this camera, so the quads fit no other view.
    if (&list.camera() != camera.get()) return;
    for (const Batch& batch : _shown.batches) list.AddQuads(object(), batch.vertices, *batch.material);
}

}  // namespace engine
