#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/Routine.h"
#include "engine/base/maths/Maths.h"

namespace engine {
class Material;
class Object;
class Widget;
}  // namespace engine

namespace dashmere {

class CelebrationPopupLabelTemplate;

// The motions of a celebration. They run on game time, so that a skip hurries them. Each starts from the value that
// its target has when it is made, and leaves a target alone that has been destroyed meanwhile.

engine::Routine AnimateAlpha(engine::Ref<engine::Widget> widget, float duration, float to);
engine::Routine AnimateAlpha(engine::Ref<CelebrationPopupLabelTemplate> caption, float duration, float to);
engine::Routine AnimateColor(engine::Ref<engine::Widget> widget, float duration, engine::Color to);
// Fades the material's main colour.
engine::Routine AnimateColor(std::shared_ptr<engine::Material> material, float duration, engine::Color to);

// These two ease in and out.
engine::Routine MoveObject(engine::Ref<engine::Object> object, float duration, engine::Vec3 to);
engine::Routine ScaleObject(engine::Ref<engine::Object> object, float duration, engine::Vec3 to);

// Turns about the world's axes: by half of the angles at once, and then ever more slowly.
engine::Routine RotateObject(engine::Ref<engine::Object> object, float duration, engine::Vec3 angles);

}  // namespace dashmere
