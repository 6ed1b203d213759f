#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// Where in the menus a model stands, which decides how it moves and where it looks.
ENGINE_ENUM(ModelScreen, Character, GameOver, TutorialPopup, Popup, Boards, CelebrationCharacterUnlock,
            CelebrationBoardUnlock, CelebrationHighScore, DuelResultPopup);

}  // namespace dashmere
