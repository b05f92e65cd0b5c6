// The tray as the board sees it when a saved game comes back: the board restores the game and its
// blocks, the tray shows the restored pieces. The tray component implements it; the board reaches
// it through the registry.
#pragma once

namespace tessera {

class TrayView {
public:
    virtual ~TrayView() = default;
    /// Lays out the game's tray as restored, then goes on as after a move: an empty tray is dealt,
    /// a tray of which nothing fits ends the game.
    virtual void ShowRestoredTray() = 0;
};

}  // namespace tessera
