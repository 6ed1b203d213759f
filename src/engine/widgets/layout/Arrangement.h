#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Places its object's active children, from its origin to the right and downwards: when it starts and on demand.
class Arrangement : public Component {
public:
    static void Describe(Fields<Arrangement>& fields);

    void Reposition();

    // Asks for `Reposition` later in this frame, or in the next that it is live.
    void RepositionSoon() { _isDue = true; }

    // By their names, in place of their order in the hierarchy.
    bool sorted = false;

    Event<> onReposition;

protected:
    virtual void Place(const std::vector<Ref<Object>>& children) = 0;

private:
    void OnStart() override { Reposition(); }
    void LateUpdate() override;

    bool _isDue = false;
};

// Children at fixed distances.
class Grid final : public Arrangement {
public:
    ENGINE_NESTED_ENUM(Direction, Horizontal, Vertical);

    static void Describe(Fields<Grid>& fields);

    Direction direction = Direction::Horizontal;

    // How many stand in a row, or in a column, before the next begins; 0 for no limit.
    int maxPerLine = 0;
    float cellWidth = 100;
    float cellHeight = 100;

private:
    void Place(const std::vector<Ref<Object>>& children) override;
};

// One column of children, each as high as its widgets are. Their x is left as it is.
class Table final : public Arrangement {
public:
    static void Describe(Fields<Table>& fields);

    // The space above and below each child.
    float padding = 0;

private:
    void Place(const std::vector<Ref<Object>>& children) override;
};

}  // namespace engine
