#pragma once

#include <string_view>

namespace dashmere {

// The numbers of the layers that the code names.
struct Layers {
    static const Layers& Instance();

    // Looks the numbers up afresh.
    static void Init();

    // -1, with an error, for a name that content/layers.yaml lacks.
    static int FindLayer(std::string_view name);

    int Default = FindLayer("Default");
    int HitBounceOnly = FindLayer("HitBounceOnly");
    int KeepOnHoverboard = FindLayer("KeepOnHoverboard");
    int _3DGUI = FindLayer("3DGUI");
    int CELEBRATION = FindLayer("CELEBRATION");
    int _2DGUI = FindLayer("2DGUI");
    int _2DOVERLAY = FindLayer("2DOVERLAY");
};

}  // namespace dashmere
