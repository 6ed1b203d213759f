/*
 * Photographs models one at a time and pastes the pictures into a grid. For each subject the model
 * is built, measured at rest, framed, posed if it has a clip, captioned, drawn and captured, then
 * destroyed. The set and its camera are shared by all the pictures, so each subject must set its
 * own aim and caption.
 */
#include "sheets/Studio.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"

namespace dashmere::sheets {

using namespace engine;

namespace {

constexpr Color PAPER = Color::Hex(0xCFE6F2);
// A pose can reach outside the box measured at rest, so a subject with a clip is framed a quarter
// wider.
constexpr float CLIP_HEADROOM = 1.25f;

constexpr const char* SET = R"(
children:
  Camera: {components: {Camera: {fieldOfView: 25, cullingMask: [Default]}}}
  Caption:
    layer: 2DGUI
    components: {Panel: }
    children:
      Camera:
        position: [0, 0, -10]
        components: {Camera: {order: 1, clear: depth, orthographic: true, orthographicSize: 50, cullingMask: [2DGUI]}}
      Text: {position: [0, -45], scale: 7, components: {Label: {color: "#16324F", lineWidth: 96, shrinkToFit: true}}}
)";

// Of the model at rest.
Bounds BoundsOf(const Object& model) {
    std::vector<Bounds> boxes;
    for (const auto& rigid : model.GetComponentsInChildren<MeshRenderer>()) boxes.push_back(*rigid->bounds());
    for (const auto& skin : model.GetComponentsInChildren<SkinnedMeshRenderer>()) boxes.push_back(skin->mesh->bounds);
    // Starts from a real box, not an empty one at the origin, which would stretch the result. A
    // model with no renderers gets a box with some size, so the camera distance isn't zero.
    Bounds all = boxes.empty() ? Bounds::Around(Vec3(0), Vec3(1)) : boxes.front();
    for (const Bounds& box : boxes) all.Encapsulate(box);
    return all;
}

void Pose(Object& model, const Subject& subject) {
    const Ref<Animation> animation = model.AddComponent<Animation>();
    animation->AddClip(AnimationClip::Load(subject.clip), "pose");
    animation->Play("pose");
    const Ref<AnimationState> state = animation->State("pose");
    // Progress can be 1, where a looping clip would be back at its start.
    state->wrapMode = WrapMode::hold;
    state->SetNormalizedTime(subject.progress);
}

}  // namespace

// The application is declared before the set, so it already exists when the prefab is built. The
// screen is one cell in size, so a capture fills its cell exactly.
Studio::Studio(int cellSize) : _set(Prefabs::Build(Value::Parse(SET, "the studio").Named("Set"))), _cellSize(cellSize) {
    Screen::SetSize(cellSize, cellSize);
    _set->Find("Camera")->GetComponent<Camera>()->backgroundColor = PAPER;
}

Image Studio::Draw(const Sheet& sheet) {
    const int count = static_cast<int>(sheet.subjects.size());
    // Rounds up: 11 subjects in 10 columns take (11 + 9) / 10 = 2 rows.
    const int rows = (count + sheet.columns - 1) / sheet.columns;
    Image picture(sheet.columns * _cellSize, rows * _cellSize, PAPER);
    for (int i = 0; i < count; ++i) {
        picture.Paste(Photograph(sheet.subjects[i]), i % sheet.columns * _cellSize, i / sheet.columns * _cellSize);
    }
    return picture;
}

Image Studio::Photograph(const Subject& subject) {
    const Ref<Object> model = Prefabs::Build(Value::Parse(subject.yaml, "the sheet").Named("Subject"));
    Aim(BoundsOf(*model), subject);
    if (!subject.clip.empty()) Pose(*model, subject);
    _set->GetComponentInChildren<Label>()->SetText(subject.caption);

    _application.Step(0);
    Image picture = Graphics::Instance().Capture();
    model->SetActive(false);
    model->Destroy();
    return picture;
}

void Studio::Aim(const Bounds& bounds, const Subject& subject) {
    Object& tripod = *_set->Find("Camera");
    Camera& camera = *tripod.GetComponent<Camera>();
    const float radius = glm::length(bounds.extents()) * (subject.clip.empty() ? 1 : CLIP_HEADROOM);
    // Distance at which a sphere round the box just touches the cone of view. At 25 degrees that
    // is 1 / sin(12.5), about 4.6 radii.
    const float distance = radius / std::sin(glm::radians(camera.fieldOfView / 2));
    camera.nearClip = distance / 10;
    camera.farClip = distance * 10;
    tripod.SetRotation(Euler(subject.pitch, 180 + subject.yaw, 0));
    // Uses the forward direction of the rotation just set, so it must come second.
    tripod.SetPosition(bounds.center() - tripod.forward() * distance);
}

}  // namespace dashmere::sheets
