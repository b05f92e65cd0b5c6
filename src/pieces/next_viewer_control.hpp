// The tray: shows the three pieces the game deals into its slots, counts the sets dealt in this
// game, keeps each slot's fit state current, ends the game when nothing fits and decides when the
// one-place hint shows. What is dealt, and when the game is over, the game value decides.
#pragma once

#include <array>
#include <vector>

#include "game/tray_view.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/pattem_table_obj.hpp"
#include "platform/engine.hpp"
#include "rules/types.hpp"

namespace tessera {

class CubeUnit;

class NextViewerControl : public Component, public TrayView {
public:
    /// The catalogue asset (the same as the block pool's).
    const PattemTableObj* pattemTableObj = nullptr;
    /// The slots, left to right; listView[k]->index is k.
    std::array<NextViewer*, 3> listView{};
    /// Kinds of the set last dealt, slot 0, 1, 2.
    Types type0 = Types::O0, type1 = Types::O0, type2 = Types::O0;
    /// Working lists of a deal in progress; empty between deals (the slots own the blocks).
    std::vector<CubeUnit*> listUnit0, listUnit1, listUnit2;
    /// Sets dealt in this game: 0 at its start, 1 during the first set.
    int count = 0;

    /// Creates the three working lists, empty.
    void Preload();
    /// count = 0, for a new game.
    void Reset();
    /// Has the game deal a new set (redrawn until a piece fits and not all are O2) and lays it out.
    void GetNewPattems();
    /// Lays out the restored game's tray and goes on as after a move.
    void ShowRestoredTray() override;
    /// After a move: deals if the tray is empty, else tests for game over.
    void UpdatePattems();
    void CheckUpdateNewPattem();
    /// Each slot re-tests whether its piece fits.
    void CheckImpossiblePattem();
    /// Ends the game when IsGameOver().
    void CheckGameOver();
    /// True when no piece in the tray fits (an empty tray included).
    bool IsGameOver() const;
    bool IsEmptyAll() const;
    /// True when none of the three slots' pieces fits anywhere.
    bool InvalidAllPattem() const;
    /// How many of the three kinds are O2.
    static int NumberPattemO2(Types t0, Types t1, Types t2);
    /// Shows the hint when one slot alone can be played and its piece has one place; else hides it.
    void CheckHelp();
    /// Empties all three slots.
    void SetAllBlock();
    /// Gives every block of the list back to the pool; the list itself stays.
    void SetAllBlockFromList(const std::vector<CubeUnit*>& list);
    void ReSetNewPattems();

private:
    std::vector<CubeUnit*>& WorkingList(int k);
    // Lays out the game's piece of slot k in the slot, in the piece's colour and turns.
    void ShowPiece(int k);
    // Lays out the set the game dealt last.
    void ShowDealtSet();
};

}  // namespace tessera
