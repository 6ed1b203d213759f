#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "profile/catalogues/Characters.h"

namespace engine {
class Animation;
}

namespace dashmere {

class CharacterModelPreview;
struct UserExtras;

// A runner in an outfit.
struct Duellist {
    static Duellist Player();

    // The server's word is not trusted: what this version lacks becomes the first runner or outfit.
    static Duellist Opponent(const UserExtras& extras);

    bool operator==(const Duellist&) const = default;

    Characters::CharacterType character = Characters::CharacterType::runner00;
    int outfit = 0;
};

// Builds and animates the two runners of the duel screens: the player on the left, the opponent on the right.
class DuelsScreenCharacters final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    enum class Side { Left, Right };

    // What the two do together. The one-hand clips are for runners who carry something.
    struct AnimationSet {
        static void Describe(engine::Fields<AnimationSet>& fields);

        Clip left, left1Hand, right, right1Hand;
    };

    // Of several clips, the last is never drawn.
    struct BreathAnimation {
        static void Describe(engine::Fields<BreathAnimation>& fields);

        Characters::CharacterType characterName{};
        std::vector<Clip> breaths;
    };

    static void Describe(engine::Fields<DuelsScreenCharacters>& fields);

    void CreateCharacters(Duellist left, std::optional<Duellist> right);
    bool hasLeftCharacter() const { return static_cast<bool>(_left.preview); }
    bool hasRightCharacter() const { return static_cast<bool>(_right.preview); }

    // Frees the heads from the turn that previews are built with.
    void ResetHeadAnimation();

    // Each of these goes on until the next replaces it.
    void PlayBreathAnimation(bool usePrimaryOffset);
    void PlayChallenge() { PlayBreathAnimation(false); }
    void PlayWin(Side winner);
    void PlayRunCompleted(Side runner);
    void PlayDraw() { PlaySets(drawAnimations); }

    void PauseAnimations(Side side) { SetSpeed(side, 0); }
    void ResumeAnimations(Side side) { SetSpeed(side, 1); }

    // Makes a silhouette of a runner, until `ResetShaders`.
    void FlatShadeCharacter(Side side, engine::Color color);
    void ResetShaders();

    // The small runner that acts out a rule.
    engine::Ref<engine::Object> CreateIconCharacter();
    void IconPlayRoll() { PlayOnIcon(_rollAnimation); }
    void IconPlayJump() { PlayOnIcon(_jumpAnimation); }

private:
    using Sets = std::vector<AnimationSet>;

    struct Runner {
        Characters::CharacterType character{};
        engine::Ref<CharacterModelPreview> preview;
        engine::Ref<engine::Animation> animation;
        std::vector<Clip> breaths;
        std::vector<engine::Renderer::Materials> replacedMaterials;
    };

    void Update() override { animationRoutine.Step(); }

    Runner& RunnerOn(Side side) { return side == Side::Left ? _left : _right; }
    void CreateCharacter(Side side, Duellist duellist);
    std::vector<Clip> BreathsOf(Characters::CharacterType character) const;
    void SetOffset(engine::Vec3 offset);
    void SetSpeed(Side side, float speed);
    void PlayOnIcon(const Clip& clip);

    void PlaySets(const Sets& sets);
    void Play(engine::Routine routine);
    engine::Routine ActOut(Sets sets);
    engine::Routine Breathe();
    std::vector<Clip> Candidates(Side side, const Sets& sets, const Clip& lastChosen);

    Sets runCompleteAnimationsL, runCompleteAnimationsR, winAnimationsL, winAnimationsR, drawAnimations;
    std::vector<BreathAnimation> breathAnimations;
    // For a runner without an entry.
    Clip defaultBreath;
    Clip _rollAnimation, _jumpAnimation;
    engine::Vec3 _primaryOffset{0}, _secondaryOffset{0};
    float _rotation = 30;
    engine::Vec3 _scale{1};
    engine::Vec3 _leftFocusPointOffset{0}, _rightFocusPointOffset{0};
    std::shared_ptr<engine::Material> _flatShadedMaterial;

    Runner _left, _right;
    engine::Ref<engine::Animation> _iconAnimationComponent;
    // Stepped by hand, so that it goes on after the pair has been hidden.
    engine::Routine animationRoutine;
};

}  // namespace dashmere
