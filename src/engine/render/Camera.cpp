/*
 * Converts points between world, viewport and screen, and builds the matrices that a camera draws
 * with. Screen conversions go through the viewport ones, scaled by pixelRect. The object looks
 * along +z but the projection along -z, so z changes sign between the two. While enabled, a camera
 * is listed in the RenderScene, from which All and Main read.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Screen.h"
#include "engine/render/RenderScene.h"

namespace engine {

ENGINE_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Optional("order", &Camera::order);
    fields.Optional("cullingMask", &Camera::cullingMask);
    fields.Optional("clear", &Camera::clear);
    fields.Optional("backgroundColor", &Camera::backgroundColor);
    fields.Optional("viewport", &Camera::viewport);
    fields.Optional("atmosphere", &Camera::atmosphere);
    fields.Optional("orthographic", &Camera::orthographic);
    fields.Optional("orthographicSize", &Camera::orthographicSize);
    fields.Optional("fieldOfView", &Camera::fieldOfView);
    fields.Optional("nearClip", &Camera::nearClip);
    fields.Optional("farClip", &Camera::farClip);
}

Ref<Camera> Camera::Main() {
    // Cameras come in drawing order, so among several with the tag the first to draw wins.
    for (const Ref<Camera>& camera : All()) {
        if (camera->object().tag() == MAIN_TAG) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    return RenderScene::Instance().Cameras();
}

Rect Camera::pixelRect() const {
    const Vec2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // An empty viewport counts as square, which keeps a division by zero out of the projection.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::projectionMatrix() const {
    if (_customProjection) return *_customProjection;
    if (!orthographic) return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
    // A size of 5 and an aspect of 2 show 20 units across and 10 up.
    const float halfWidth = orthographicSize * aspect();
    return glm::orthoRH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Mat4 Camera::ViewProjection() const {
    // The rotation is undone first, then z is flipped, then the projection applies. There is no
    // translation because points come in relative to the camera.
    return glm::scale(projectionMatrix(), Vec3(1, 1, -1)) * glm::mat4_cast(glm::inverse(object().rotation()));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect pixels = pixelRect();
    return ViewportToWorldPoint(
        {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect pixels = pixelRect();
    const Vec3 point = WorldToViewportPoint(world);
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint(Vec3(screen, nearClip));
    // Taking a point on each clip plane serves perspective and orthographic cameras alike. The ray
    // starts on the near plane, not at the camera.
    return {nearPoint, Normalized(ScreenToWorldPoint(Vec3(screen, farClip)) - nearPoint)};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Mat4 projection = projectionMatrix();
    // The point straight ahead at this depth supplies w, and its x and y are the shift of an
    // off-centre projection, which is taken out below. With a field of view of 90, an aspect of 1
    // and z = 10, viewport x = 1 becomes clip x = 10 and lands 10 units sideways.
    const Vec4 onAxis = projection * Vec4(0, 0, -point.z, 1);
    const Vec2 clip = (Vec2(point) * 2.0f - 1.0f) * onAxis.w;
    const Vec2 sideways = (clip - Vec2(onAxis)) / Vec2(projection[0].x, projection[1].y);
    return object().precisePosition() + PreciseVec3(object().rotation() * Vec3(sideways, point.z));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 offset = PreciseVec3(world) - object().precisePosition();
    const Vec4 clip = ViewProjection() * Vec4(offset, 1);
    // z is the distance ahead, not clip depth, so the result can go back into
    // ViewportToWorldPoint. Behind a perspective camera x and y come out mirrored, and the
    // negative z tells.
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f, glm::dot(offset, object().forward())};
}

void Camera::OnEnable() {
    RenderScene::Instance().Add(*this);
}

void Camera::OnDisable() {
    RenderScene::Instance().Remove(*this);
}

}  // namespace engine
