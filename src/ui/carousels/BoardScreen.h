#pragma once

#include "ui/carousels/CarouselScreen.h"

namespace engine {
class Font;
}

namespace dashmere {

class HoverboardOverlayHelper;

// Browses the hoverboards, each shown under the player's runner.
class BoardScreen final : public CarouselScreen {
public:
    using BoardType = Hoverboards::BoardType;

    // A wish for the next time that it is shown.
    struct Requests {
        bool forceCenterOnBoardEvent = false;
    };

    static void Describe(engine::Fields<BoardScreen>& fields);
    static Requests& NextShow();

    void Init() override;
    void Show() override;

    void SelectCurrentlyShownBoard();
    void ShowHoverboardInMenu();
    void UpdateNamesAndButtons();

    // Has the next frame put the centred board under the runner again.
    bool resetBoardAnimation = false;

private:
    struct BoardState {
        BoardType type;
        engine::Quat defaultRotation;
        engine::Ref<engine::Object> boardTransform;
    };

    void Update() override;
    bool SelectByTap() override;
    void RefreshOffers() override;

    void InitBoards();
    void AddBoard(BoardType board);
    HoverboardOverlayHelper& HelperAt(int index) const;
    void RefreshBoards();
    void CenterOnBoardToShow();
    void TurnBoards(int centered);

    void UpdateSticker(const Hoverboards::Board& row);
    void RefreshEventBoardAndUI();
    void ActivateEventRibbon();

    engine::Ref<engine::Label> staticPowerupLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Object> powerIcon;
    std::shared_ptr<engine::Font> smallFont, bigFont;

    // What is on offer, and what of it has a preview.
    std::vector<BoardType> boardList;
    std::vector<BoardState> scrollBoards;
    BoardType _currentlyShownBoard{};
};

}  // namespace dashmere
