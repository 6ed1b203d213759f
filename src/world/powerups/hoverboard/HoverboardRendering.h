#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace dashmere {

// The clips that go with a board: the runner's, and beside each the board's own, if it has one.
class HoverboardRendering final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    struct AnimationPair {
        static void Describe(engine::Fields<AnimationPair>& fields);

        Clip characterAnimationClip;
        Clip hoverboardAnimationClip;
    };

    using Pairs = std::vector<AnimationPair>;

    static void Describe(engine::Fields<HoverboardRendering>& fields);

    // Gives the two players, either of which may be empty, their clips, and makes these the ones that the runner uses.
    // `addedClips` has the runner's clips so far.
    void Initialize(const engine::Ref<engine::Animation>& characterAnimation,
                    const engine::Ref<engine::Animation>& hoverboardAnimation, std::vector<Clip>& addedClips);

private:
    void AddAnimationSounds();

    Clip defaultHoverboardAnimation;
    Pairs runAnimations;
    Pairs landAnimations;
    Pairs jumpAnimations;
    Pairs hangtimeAnimations;
    Pairs rollAnimations;
    Pairs dodgeLeftAnimations;
    Pairs dodgeRightAnimations;
    Pairs grindAnimations;
    Pairs grindLandAnimations;
    Pairs getOnBoardAnimations;
    bool hasInitializedAnimationSounds = false;
};

}  // namespace dashmere
