#pragma once

#include <optional>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "profile/catalogues/Trophies.h"
#include "ui/navigation/UIScreen.h"

namespace dashmere {

// One entry of the trophies screen. A trophy that has not been found yet keeps its picture to itself.
class TrophyHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<TrophyHelper>& fields);

    void setTrophy(Trophies::Trophy trophy);
    void updateDisplay();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Sprite> image;
    std::optional<Trophies::Trophy> _trophy;
};

class TrophiesScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<TrophiesScreen>& fields);

    void Init() override;
    void loadTrophies();

private:
    engine::Ref<engine::Object> gridGo;
    engine::Ref<engine::Object> trophyPrefab;
};

}  // namespace dashmere
