#include "engine/scene/Component.h"

namespace dashmere {

// Has prefabs read with its scene, by naming them, so that their first use does not wait for the disk.
class Preloader final : public engine::Component {
public:
    static void Describe(engine::Fields<Preloader>& fields) { fields.Required("prefabs", &Preloader::prefabs); }

private:
    std::vector<engine::Ref<engine::Object>> prefabs;
};

ENGINE_COMPONENT(Preloader);

}  // namespace dashmere
