// The view against the game, cell by cell and slot by slot.
#include "pieces/view_check.hpp"

#include <sstream>

#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "pieces/next_viewer_control.hpp"

namespace tessera {
namespace {

// Streams the arguments left to right into one string, so text and numbers can be mixed freely in
// a message.
template <class... Args>
std::string Line(const Args&... args) {
    std::ostringstream line;
    (line << ... << args);
    return line.str();
}

// The colour a block shows as its own: a block the line preview recoloured keeps its own colour
// in the preview's record.
int OwnColour(const Grid& grid, int r, int c, const CubeUnit& cube) {
    // The first record for the cell wins. Without this lookup, a line preview on show would make
    // each block it recoloured to a different colour count as a mismatch with the game.
    for (const fillData& f : grid.listFill)
        if (f.cubeRow == r && f.cubeCol == c) return f.data.ID;
    return cube.myData.ID;
}

void CompareBoard(const Grid& grid, const rules::Board& board, std::vector<std::string>& out) {
    for (int r = 0; r < grid.grid.rows(); ++r)
        for (int c = 0; c < grid.grid.cols(); ++c) {
            const CubeUnit* cube = grid.grid(r, c);
            // The negations turn the pointer and the game's answer into plain booleans, so this
            // holds when exactly one side has a block. The colour branch is then reached only when
            // both sides agree, and its own null test leaves out cells empty on both.
            if (!cube != !board.Has(r, c))
                out.push_back(
                    Line("cell (", r, ", ", c,
                         "): ", cube ? "a block on screen, none in the game" : "empty on screen, a block in the game"));
            else if (cube && OwnColour(grid, r, c, *cube) != board.ColourAt(r, c))
                out.push_back(Line("cell (", r, ", ", c, "): colour ", OwnColour(grid, r, c, *cube), " on screen, ",
                                   board.ColourAt(r, c), " in the game"));
        }
}

void CompareTray(const NextViewerControl& tray, const rules::Game& game, std::vector<std::string>& out) {
    for (int k = 0; k < rules::kSlots; ++k) {
        const NextViewer& slot = *tray.listView[static_cast<size_t>(k)];
        const rules::Piece& piece = game.tray[static_cast<size_t>(k)];
        const bool shown = slot.state != NextViewer::State::Null;
        // One flag says "present" and the other "empty", so equality is the mismatch: true and
        // true is a piece only on screen, false and false a piece only in the game. The rest
        // compares two pieces, hence the continue.
        if (shown == piece.Empty()) {
            out.push_back(Line("slot ", k, ": ",
                               shown ? "a piece on screen, none in the game" : "empty on screen, a piece in the game"));
            continue;
        }
        // Here both sides agree, so a slot not shown is empty in the game too and has nothing more
        // to compare.
        if (!shown) continue;
        if (static_cast<int>(slot.myType) != piece.kind || slot.rotateTime != piece.turns)
            out.push_back(Line("slot ", k, ": kind ", static_cast<int>(slot.myType), " turned ", slot.rotateTime,
                               " on screen, kind ", piece.kind, " turned ", piece.turns, " in the game"));
        // The first block stands for the whole piece; a slot whose block list is empty skips the
        // colour check.
        if (!slot.listBlock.empty() && slot.listBlock.front()->myData.ID != piece.colour)
            out.push_back(Line("slot ", k, ": colour ", slot.listBlock.front()->myData.ID, " on screen, ", piece.colour,
                               " in the game"));
        // Any state other than Show counts as dimmed here, since Null has already been ruled out.
        // A lit piece that fits nowhere and a dimmed piece that still fits are both reported.
        if ((slot.state == NextViewer::State::Show) != game.PieceFitsSomewhere(k))
            out.push_back(Line("slot ", k, ": ", slot.state == NextViewer::State::Show ? "lit" : "dimmed",
                               " on screen, but the piece ", game.PieceFitsSomewhere(k) ? "fits" : "fits nowhere"));
    }
}

}  // namespace

std::vector<std::string> ViewDifferences() {
    std::vector<std::string> out;
    const MainObjControl* registry = MainObjControl::Instant();
    // Without a registry, a grid or a game there is nothing to compare, so the result is empty,
    // the same as for full agreement. The references below rely on this test.
    if (!registry || !registry->grid || !registry->grid->game) return out;
    const Grid& grid = *registry->grid;
    const rules::Game& game = *grid.game;
    CompareBoard(grid, game.board, out);
    // The score is compared only when the canvas and its script exist, so a scene without them
    // still gets its board and tray checked.
    if (const MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->inGameScript)
        if (canvas->inGameScript->scoreInt != game.score)
            out.push_back(Line("score ", canvas->inGameScript->scoreInt, " on screen, ", game.score, " in the game"));
    if (const NextViewerControl* tray = registry->nextViewerCtr) {
        if (tray->count != game.count)
            out.push_back(Line("sets dealt ", tray->count, " on screen, ", game.count, " in the game"));
        CompareTray(*tray, game, out);
    }
    return out;
}

}  // namespace tessera
