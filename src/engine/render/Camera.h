#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace engine {

// Draws the scene as seen along its object's z axis; the object's scale does not matter. Screen points are in pixels
// from the bottom left corner, with the distance in front of the camera as their z.
class Camera final : public Component {
public:
    // What lies behind the camera's picture: the sky's gradient, `backgroundColor`, or what earlier cameras drew.
    ENGINE_NESTED_ENUM(Clear, sky, color, depth);

    static void Describe(Fields<Camera>& fields);

    static constexpr const char* MAIN_TAG = "MainCamera";

    // The live camera whose object is tagged `MAIN_TAG`.
    static Ref<Camera> Main();

    // The live cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    // The viewport in screen pixels, and its width over its height.
    Rect pixelRect() const;
    float aspect() const;

    // In OpenGL's convention, in which the camera looks down -z.
    Mat4 projectionMatrix() const;
    void SetProjectionMatrix(const Mat4& projection) { _customProjection = projection; }
    void ResetProjectionMatrix() { _customProjection.reset(); }

    // From the world, with its origin moved to the camera, to clip space.
    Mat4 ViewProjection() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    // The same, with x and y from 0 to 1 across the viewport.
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    // Cameras with a lower order draw first.
    int order = 0;
    LayerMask cullingMask;
    Clear clear = Clear::color;
    Color backgroundColor = BLACK;

    // The part of the screen that it draws in, as fractions from the bottom left corner.
    Rect viewport{0, 0, 1, 1};

    // Fog and the world's bend apply to what it draws.
    bool atmosphere = false;

    bool orthographic = false;
    // Half the height that an orthographic camera sees.
    float orthographicSize = 1;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 1;
    float farClip = 1000;

    // For each layer, how far ahead its objects are still drawn; 0 stands for `farClip`.
    std::array<float, LAYER_COUNT> layerCullDistances{};

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Mat4> _customProjection;
};

}  // namespace engine
