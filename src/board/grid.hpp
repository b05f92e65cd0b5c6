// The board: numberRow × numberCol cells, each empty or holding one block. Cell (r, c) has its
// centre at world (x = c, y = r). The board holds the game being played as a rules value and
// shows it: it answers where a piece fits, previews the lines a piece would complete, and lets the
// lines a move clears vanish and their points show.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/cell_array.hpp"
#include "board/sprite_data.hpp"
#include "board/vec2.hpp"
#include "platform/engine.hpp"
#include "rules/game.hpp"

namespace tessera {

class CubeUnit;
class BlockPool;
class ColorControl;

/// A cell recoloured by the line preview, with the colour it had before.
struct fillData {
    int cubeRow = 0;
    int cubeCol = 0;
    SpriteData data;
};

/// A block taken off the board, waiting for its turn to vanish.
struct unitWait {
    CubeUnit* unit = nullptr;
    /// True for a block that lay on the board before this move (it waits its turn); false for a
    /// block of the piece just placed (it vanishes at once).
    bool isWait = false;
};

/// The board's size and the pacing of its clearing and of its graying at game over.
struct GridSettings {
    int numberCol = 0;
    int numberRow = 0;
    /// Seconds before a cleared line starts to vanish.
    float waitDelete = 0;
    /// Seconds between the vanishing blocks of a cleared line.
    float waitPerUnit = 0;
    /// Seconds between two grayed blocks at game over.
    float waitUnit = 0;
    /// Seconds between two gray levels of one block at game over; default 0.1.
    float durationGrayStep = 0.1f;
};

class Grid : public Component, public GridSettings {
public:
    /// The cells, [row, column]; null is empty. Created by Preload.
    CellArray<CubeUnit*> grid;
    /// The block pool (the piece factory's), taken from the registry.
    BlockPool* pattemCreater = nullptr;
    /// The cells the preview recoloured, in the order recorded.
    std::vector<fillData> listFill;
    ColorControl* colorCtr = nullptr;
    /// What the game is played by; the scene gives it.
    std::shared_ptr<const rules::Rules> rules;
    /// The game being played: the truth that the blocks on the board and in the tray show.
    std::optional<rules::Game> game;
    /// The last move placed, until CheckGrid shows it.
    std::optional<rules::Outcome> pendingMove;
    /// Real seconds since start-up when the game began or its last move was placed: each move's
    /// time in the record is taken from here.
    double lastMoveAt = 0;

    /// Creates the empty board and game and takes the block pool and the palette from the registry.
    void Preload();
    /// A new game value with the next deal seed; the blocks on screen are the caller's to clear.
    void NewGame(rules::Start start = rules::Start::Empty);
    /// Plays the drop of tray slot `slot`'s piece with its anchor on (row, col); the refusal, or
    /// None with the outcome kept for CheckGrid.
    rules::Refusal Place(int slot, int row, int col, rules::Mode mode);
    /// Lays out the game's board on screen as blocks (a restored or scripted board); the blocks made.
    std::vector<CubeUnit*> ShowBoard();

    // The game's own fit queries on tray slot `slot`'s piece (its footprint in the game); an
    // empty slot fits nowhere.

    bool SlotFitsAt(int slot, int row, int col) const;
    bool SlotFitsNowhere(int slot) const;
    bool SlotFitsTwiceOrMore(int slot) const;
    /// The first anchor cell where the piece fits, in scan order.
    std::optional<rules::Cell> SlotFirstFit(int slot) const;

    // Placement queries. A piece is a non-empty list of blocks; its first block is the anchor,
    // and with the anchor on (row, col) block k covers (row + k.indexRow − first.indexRow,
    // col + k.indexCol − first.indexCol). Scans try anchors row-major from (0, 0).

    /// True when the piece does not fit with its anchor on (row, col).
    bool InvalidPoint(const std::vector<CubeUnit*>& listUnit, int row, int col) const;
    /// True when the piece fits nowhere.
    bool InvalidPlacePattem(const std::vector<CubeUnit*>& listUnit) const;
    /// The first anchor cell where the piece fits; (0, 0) when it fits nowhere.
    Vec2 GetPlacePattem(const std::vector<CubeUnit*>& listUnit) const;
    /// The same place as a world position (x = column, y = row); zero when it fits nowhere.
    Vector2 PosValidPattem(const std::vector<CubeUnit*>& listUnit) const;
    /// True when the piece fits at two anchor cells or more.
    bool ValidPlaceMoreThanOne(const std::vector<CubeUnit*>& listUnit) const;
    bool IsEmptyGrid() const;
    /// Hands every block back to the pool, row-major, and leaves the board empty.
    void SetAllBlock();
    /// 1 when col < 0, else 2 when col ≥ numberCol, else 3 when row < 0, else 0.
    int insideBorder(const CubeUnit* cubeUnit) const;
    /// A gray level drawn uniformly from 0 to 4.
    int GetRandGray() const;
    /// The board as text, row 0 first, one character a column: '.' for an empty cell, else the
    /// block's palette ID digit. Before Preload every cell reads empty.
    std::vector<std::string> Rows() const;

    // Line preview while a piece hovers where it fits.

    /// Recolours, in `data`, the blocks of every line the piece would complete with its anchor
    /// on (mainRow, mainCol). `normalScale` is not used.
    void CheckGridFillTest(const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol, SpriteData data,
                           float normalScale);
    /// Gives every recoloured cell its former colour back.
    void TurnOffAllFillLine();
    /// Forgets the preview's records without restoring them.
    void ClearListFill();
    /// True when column `col` (row `row`) would be full with the piece's anchor on (mainRow, mainCol).
    bool isColFullTest(int col, const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) const;
    bool isRowFullTest(int row, const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) const;
    void ChangeSpriteFillCol(int col, SpriteData data);
    void ChangeSpriteFillRow(int row, SpriteData data);

    // Resolution of a move.

    /// Shows the move Place left pending, whose piece `newCubeUnit` has just been written on
    /// screen: the lines it cleared vanish in a ripple outward from the piece, starting
    /// `waitDelete` + `timeWait` seconds from now (`timeWait`: the blocks' glide into their
    /// cells), and its points float up and count onto the score display. Sets `isCollect` when a
    /// line was cleared, else leaves it. Without a pending move it shows nothing.
    void CheckGrid(const std::vector<CubeUnit*>& newCubeUnit, float timeWait, bool& isCollect);
    /// The mean of the positions; the list is never empty.
    static Vector2 CenterOfList(const std::vector<Vector2>& listFill);
    /// Waits `waitDelete` + `timeWait`, then lets the blocks vanish in list order, each older
    /// block `waitPerUnit` after the one before.
    Routine DeleteList(std::vector<unitWait> newCubeUnitWait, float timeWait);

    // Tutorial tests.

    /// True when every cell of row r other than column c holds a block.
    bool IsRowFillWith(int r, int c) const;
    /// True when every cell of column c other than row r holds a block.
    bool IsColFillWith(int r, int c) const;

    /// Takes 70 % of the board's blocks (rounded down) off at random, without points; they
    /// vanish one every 0.03 s.
    void DeleteSomeBlock();
    Routine DeleteListEffect(std::vector<CubeUnit*> listBlockDelete);

    // Graying at game over.

    /// Visits the occupied cells in random order, one every `waitUnit` seconds, and grays each
    /// block to a random depth (0 to 4; a block drawn 0 keeps its colour). `isGrayIn` is not used.
    Routine StartGrayScale(bool isGrayIn);
    /// Starts StartGrayScale on the board.
    void GrayScaleMap(bool isGrayIn);
    /// Shows gray levels 1 to `targetGray` (1 to 4) of the block's colour, the first at once and
    /// each next one `durationGrayStep` seconds later; the block's `myData` is left as it is.
    Routine GrayBlock(CubeUnit* unit, int targetGray);

    // The saved game.

    /// On going to the background during a game, stores the board, the score and the tray as
    /// the saved game ("continuedata", with "continue" 1), or clears "continue" when the board or
    /// the tray is empty. A best score that a running count-up has passed is stored in any state,
    /// the game-over panel's too. The tutorial's first two boards store nothing.
    void OnApplicationPause(bool paused) override;
    /// Restores the saved game into the empty board and tray and consumes it, ending the game at
    /// once when no restored piece fits. False, with nothing put on the board, when there was no
    /// saved game or its text was damaged: the new game then needs its own deal.
    bool LoadDataSave();
    /// Stores `best` as the best score, and the game as the best recorded game when it is one.
    void StoreBest(int best) const;
    /// Stores this game's record and score as the best recorded game's when it has a record and
    /// scores above the one stored, whether or not it is the best.
    void KeepBestRecordedGame() const;

private:
    // The piece's footprint on this board, from its blocks' offsets.
    const rules::Footprint& FootprintOf(const std::vector<CubeUnit*>& listUnit) const;
    // The footprints of the last pieces asked about (the tray's three and the dragged copy), by
    // their blocks' offsets from the anchor packed a byte a block: the same pieces are asked
    // about every frame and after every move, and a key compares in three words.
    struct FootprintKey {
        uint64_t count = 0;
        uint64_t near = 0;  // blocks 1 to 8
        uint64_t far = 0;   // blocks 9 to 16
        bool operator==(const FootprintKey&) const = default;
    };
    struct FootprintCache {
        struct Entry {
            FootprintKey key;
            rules::Footprint footprint;
        };
        std::array<Entry, 4> entries;
        size_t next = 0;
        // A piece too large or too spread for a key: built again at every question.
        rules::Footprint unkeyed;
    };
    mutable FootprintCache footprints_;
    // Takes each run's blocks off the board and starts their vanishing.
    void StartVanishing(const rules::Outcome& move, float timeWait);
};

}  // namespace tessera
