// The two panels' steps, in the order the start of a game takes them.
#include "flow/game_panels.hpp"

#include "flow/lost_script.hpp"
#include "flow/options_panel.hpp"
#include "flow/pause_script.hpp"
#include "game/main_canvas.hpp"

namespace tessera {

void GamePanels::Preload() {
    MainCanvas::Main()->lostScript->Preload();
    MainCanvas::Main()->pauseScript->CheckSound();
}

void GamePanels::Reset() {
    MainCanvas::Main()->lostScript->Reset();
    MainCanvas::Main()->pauseScript->CheckClosePauseNow();
    if (OptionsPanel* options = MainCanvas::Main()->optionsPanel) options->Reset();
}

}  // namespace tessera
