// The board side of the game with the tray beside it: three slots, the touch areas, the drag
// controller under a camera, the landing shadow and the hint, with the game flow's sounds and game
// overs recorded.
#pragma once

#include <string>
#include <vector>

#include "board/board_fixture.hpp"
#include "game/game_flow.hpp"
#include "game/main_state.hpp"
#include "game/state_walk.hpp"
#include "game/type_audio.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/ground_view.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "pieces/plane_view.hpp"
#include "pieces/show_help_ctr.hpp"
#include "pieces/touch_area.hpp"
#include "scene/piece_catalogue.hpp"

namespace tessera::testing {

// Extends the board fixture with the tray and wires the parts to each other through the registry.
// Tests deal pieces by hand with Deal, play them with Move or single pointer calls, and then read
// the board, `sounds` and `gameOvers`.
class TrayTest : public BoardTest {
protected:
    // Slots, touch areas, the drag controller and dealt blocks all take this one scale, so a piece
    // has the same size wherever it is handled in the tray.
    static constexpr float kSlotScale = 0.5f;

    /// The game flow around the tray: a move's sounds and the game overs are recorded in the
    /// fixture, everything else falls back as in a scene without a flow.
    class RecordedFlow : public StandaloneFlow {
    public:
        // Keeps a reference to the fixture, which is sound because the flow is a member of that
        // same fixture.
        explicit RecordedFlow(TrayTest& test) : test_(test) {}
        void PlaySound(TypeAudio type) override { test_.sounds.push_back(type); }
        void GameOver() override { ++test_.gameOvers; }

    private:
        TrayTest& test_;
    };

    // Puts the piece creater in the place of the board's block pool. `creater` gets its value here
    // and nowhere else in this class, so tests depend on this having run during the setup.
    BlockPool* AddBlockPool(GameObject& side) override {
        creater = side.AddComponent<PattemCreater>();
        creater->pattemDataSave = &scene::PieceCatalogue();
        registry->pattemCreater = creater;
        return creater;
    }

    void SetUp() override {
        // The base setup has to come first, as everything below uses the scene and the registry.
        BoardTest::SetUp();
        Screen::width = 540;
        Screen::height = 1080;
        WalkTo(MainState::State::Ingame);
        MainState::typePlay = MainState::TypePlay::Normal;
        {
            // The components are made, filled in and registered within this scope, so the setup is
            // complete before the tray preloads and the first frame runs.
            SceneBuild build(scene);
            GameObject* cameraObject = scene.CreateObject("Camera");
            camera = cameraObject->AddComponent<Camera>();
            camera->orthographicSize = 9;
            cameraObject->transform->localPosition = {3.5f, 2, -10};
            areas = scene.CreateObject("ColiderCtr")->AddComponent<ColiderCtr>();
            areas->blockSizeX = kSlotScale;
            areas->distanceY = 0.5f;
            // A template is a name and a function that adds the components to a new object. A
            // touch area needs its collider as well as the TouchArea component.
            areas->blockColiderTemplate = {"Area", [](GameObject& go) {
                                               go.AddComponent<BoxCollider2D>();
                                               go.AddComponent<TouchArea>();
                                           }};
            tray = scene.CreateObject("Tray")->AddComponent<NextViewerControl>();
            tray->pattemTableObj = &scene::PieceCatalogue();
            for (int k = 0; k < 3; ++k) {
                GameObject* go = scene.CreateObject("Slot" + std::to_string(k));
                // The slots sit at x 0.5, 3.5 and 6.5, below the board's row 0 at y 0, with the
                // middle one right under the camera's centre.
                go->transform->localPosition = {0.5f + 3.0f * static_cast<float>(k), -3, 0};
                NextViewer* slot = go->AddComponent<NextViewer>();
                slot->index = k;
                slot->scale = kSlotScale;
                slot->duration = 0.1f;
                slot->durationLight = 0.1f;
                slot->speed = 10;
                tray->listView[static_cast<size_t>(k)] = slot;
            }
            drag = scene.CreateObject("PlaneView")->AddComponent<PlaneView>();
            drag->camera = camera;
            drag->scaleSmall = kSlotScale;
            drag->distanceTouch = 2;
            drag->duration = 0.1f;
            drag->speedMoveDrop = 20;
            shadow = scene.CreateObject("GroundView")->AddComponent<GroundView>();
            shadow->groundTemplate = {"Shadow", [](GameObject& go) { go.AddComponent<SpriteRenderer>(); }};
            help = scene.CreateObject("ShowHelpCtr")->AddComponent<ShowHelpCtr>();
            help->groundTemplate = {"Hint", [](GameObject& go) { go.AddComponent<SpriteRenderer>(); }};
            registry->coliderCtr = areas;
            registry->nextViewerCtr = tray;
            registry->trayView = tray;
            registry->planeViewCrt = drag;
            registry->groundView = shadow;
            registry->helpCtr = help;
            // The registry holds a plain pointer to a member, so it must not be used once the
            // fixture is gone.
            registry->gameFlow = &flow;
        }
        // Runs after the registry is filled and before the first frame, so the test body begins
        // with a prepared tray.
        tray->Preload();
        Step();
    }

    /// Gives slot k a piece with these offsets (row, column), turned `turns` times, in state Show.
    NextViewer* Deal(int k, const Cells& offsets, Types type = Types::L0, int turns = 0, int id = 0) {
        NextViewer* slot = tray->listView[static_cast<size_t>(k)];
        std::vector<CubeUnit*> piece = Piece(offsets, id);
        // Pool blocks can still have the scale and kind of an earlier use, so these are set before
        // the slot takes the piece.
        for (CubeUnit* cube : piece) {
            cube->scale = kSlotScale;
            cube->thisType = type;
            cube->transform()->localScale = Vector3::one() * kSlotScale;
        }
        slot->SetPattem(piece, type, turns);
        // Set last and directly, so the slot can be pressed without waiting for a piece to arrive.
        slot->state = NextViewer::State::Show;
        return slot;
    }

    // Tests think in world units, but the input takes screen points; the pointer helpers below go
    // through this conversion.
    Vector3 ScreenOf(Vector2 world) const { return camera->WorldToScreenPoint(Vector3(world)); }
    void PointerDown(Vector2 world) { Input::PointerDown(ScreenOf(world).xy()); }
    void PointerMove(Vector2 world) { Input::PointerMove(ScreenOf(world).xy()); }
    // Releases where the pointer already is, so letting go never moves the piece.
    void PointerUp() { Input::PointerUp(Input::mousePosition); }

    /// Presses slot k, lets the copy grow, moves the pointer so the anchor is over (row, col)
    /// and releases there.
    void Move(int k, int row, int col) {
        NextViewer* slot = tray->listView[static_cast<size_t>(k)];
        PointerDown(slot->Position());
        slot->OnMouseDown();
        // Gives the copy time to grow. A release before that counts as a quick tap and would send
        // the piece home instead of dropping it.
        Steps(8);
        PointerMove(drag->PointerFor(row, col));
        // The drag needs a frame at the new place before the release, and the release needs one of
        // its own to be handled.
        Step();
        PointerUp();
        Step();
    }

    PattemCreater* creater = nullptr;
    Camera* camera = nullptr;
    ColiderCtr* areas = nullptr;
    NextViewerControl* tray = nullptr;
    PlaneView* drag = nullptr;
    GroundView* shadow = nullptr;
    ShowHelpCtr* help = nullptr;
    // In the order played. Tests that run several cases in one body clear it themselves.
    std::vector<TypeAudio> sounds;
    int gameOvers = 0;
    // Declared after the members it writes to, so it is destroyed before them.
    RecordedFlow flow{*this};
};

}  // namespace tessera::testing
