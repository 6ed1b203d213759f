/*
 * Turns each request into Dear ImGui items within the window that `GuiCanvas::Open` begins for the
 * frame. The column variants reserve a rectangle at Dear ImGui's cursor and hand it to the
 * variants that take a place, which tell the canvas about their text and draw a plate. Dear ImGui
 * calls come after `Open` has returned a canvas, because it sets up the frame they draw into.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>

#include "engine/device/Screen.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr Color PLATE{0.09f, 0.2f, 0.31f, 0.85f};
constexpr Color PRESSED_PLATE{0.2f, 0.55f, 0.7f, 0.85f};
constexpr Color LABEL_PLATE{0, 0, 0, 0.72f};
constexpr float LINE_WIDTH = 2;

ImVec2 ToImGui(Vec2 point) {
    return {point.x, point.y};
}

ImU32 ToImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// At the end of the column, large enough for the text.
Rect NextInColumn(const std::string& text, Vec2 leastSize) {
    const ImVec2 textSize = ImGui::CalcTextSize(text.c_str());
    // The added font size leaves half of it as a margin on each side: at 20 pixels, text of 100 by
    // 20 asks for 120 by 40.
    const Vec2 size = glm::max(Vec2(textSize.x, textSize.y) + ImGui::GetFontSize(), leastSize);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // The dummy item moves the cursor down, so that the next column item lands below this one.
    ImGui::Dummy(ToImGui(size));
    return {corner.x, corner.y, size.x, size.y};
}

void DrawPlate(Rect place, const std::string& text, Color plate, Color ink) {
    // Text wraps at the screen's width less one font size, or at the place's width if that is
    // larger. In a narrow place it therefore runs over the edge instead of breaking there.
    const float wrapWidth = std::max(place.width, static_cast<float>(Screen::Width()) - ImGui::GetFontSize());
    const ImVec2 textSize = ImGui::CalcTextSize(text.c_str(), nullptr, false, wrapWidth);
    const Vec2 corner(place.x, place.y);
    const Vec2 size(place.width, place.height);
    // Centres the text. Where it is larger than the place, the margin stays at zero and the text
    // starts at the corner.
    const Vec2 margin = glm::max(size - Vec2(textSize.x, textSize.y), 0.0f) / 2.0f;

    ImDrawList& drawing = *ImGui::GetWindowDrawList();
    drawing.AddRectFilled(ToImGui(corner), ToImGui(corner + size), ToImGui(plate), ImGui::GetStyle().FrameRounding);
    drawing.AddText(nullptr, 0, ToImGui(corner + margin), ToImGui(ink), text.c_str(), nullptr, wrapWidth);
}

ImVec2 Project(const Camera& camera, Vec3 world) {
    const Vec3 point = camera.WorldToScreenPoint(world);
    // The camera counts pixels from the bottom, Dear ImGui from the top.
    return {point.x, static_cast<float>(Screen::Height()) - point.y};
}

}  // namespace

bool Gui::Button(const std::string& text, Vec2 leastSize) {
    return GuiCanvas::Open() && Button(NextInColumn(text, leastSize), text);
}

void Gui::Label(const std::string& text) {
    if (GuiCanvas::Open()) Label(NextInColumn(text, Vec2(0)), text);
}

void Gui::Space(float height) {
    if (GuiCanvas::Open()) ImGui::Dummy({0, height});
}

bool Gui::Button(Rect place, const std::string& text, Color tint) {
    const Ref<GuiCanvas> canvas = GuiCanvas::Open();
    // Dear ImGui does not accept an invisible button without a size, so an empty place is never
    // pressed.
    if (!canvas || place.width <= 0 || place.height <= 0) return false;
    canvas->NoteButton(place, text);

    // The cursor is put back afterwards, so a button at a fixed place does not shift the column.
    const ImVec2 columnEnd = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos({place.x, place.y});
    const bool isClicked = ImGui::InvisibleButton(text.c_str(), {place.width, place.height});
    // `IsItemActive` asks about the last item, so it has to follow the invisible button directly.
    DrawPlate(place, text, (ImGui::IsItemActive() ? PRESSED_PLATE : PLATE) * tint, tint);
    ImGui::SetCursorScreenPos(columnEnd);
    return isClicked;
}

void Gui::Label(Rect place, const std::string& text) {
    const Ref<GuiCanvas> canvas = GuiCanvas::Open();
    if (!canvas) return;
    canvas->NoteText(text);
    DrawPlate(place, text, LABEL_PLATE, WHITE);
}

void Gui::Image(Rect place, std::shared_ptr<Texture> texture) {
    const Ref<GuiCanvas> canvas = GuiCanvas::Open();
    if (!canvas) return;
    // The material's address travels through Dear ImGui as the texture identifier, and
    // `TakeTriangles` casts it back.
    ImGui::GetWindowDrawList()->AddImage(&canvas->MaterialFor(std::move(texture)), {place.x, place.y},
                                         {place.x + place.width, place.y + place.height});
}

void Gui::Line(Vec3 from, Vec3 to) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !GuiCanvas::Open()) return;

    // What lies behind the near plane is cut off.
    const float fromDepth = camera->WorldToScreenPoint(from).z;
    const float toDepth = camera->WorldToScreenPoint(to).z;
    // Past this line at least one end is in front of the plane, so at most one is replaced.
    if (std::max(fromDepth, toDepth) < camera->nearClip) return;
    // With depths 1 and 6 and a near plane at 2, the cut lies a fifth of the way along. At equal
    // depths neither end is replaced and this point goes unused.
    const Vec3 atPlane = Lerp(from, to, InverseLerp(fromDepth, toDepth, camera->nearClip));
    ImGui::GetWindowDrawList()->AddLine(Project(*camera, fromDepth < camera->nearClip ? atPlane : from),
                                        Project(*camera, toDepth < camera->nearClip ? atPlane : to), IM_COL32_WHITE,
                                        LINE_WIDTH);
}

}  // namespace engine
