#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Routine.h"

namespace engine {
class Object;
}

namespace dashmere {

// Lets a chunk's selectors choose what it shows this time, and switches that on, `objectsPerFrame` at a time: the
// scenery, then the rest from near to far, and last what its spawn points hold.
engine::Routine PerformRecursiveSelection(engine::Ref<engine::Object> chunk, int objectsPerFrame);

}  // namespace dashmere
