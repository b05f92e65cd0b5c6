// The board side of the game with the tray beside it: three slots, the touch areas, the drag
// controller under a camera, the landing shadow and the hint, with the move hooks recorded.
#pragma once

#include <string>
#include <vector>

#include "board/board_fixture.hpp"
#include "game/main_state.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/ground_view.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"
#include "pieces/play_hooks.hpp"
#include "pieces/show_help_ctr.hpp"
#include "pieces/touch_area.hpp"

namespace tessera::testing {

class TrayTest : public BoardTest {
protected:
    static constexpr float kSlotScale = 0.5f;

    void SetUp() override {
        BoardTest::SetUp();
        Screen::width = 540;
        Screen::height = 1080;
        MainState::state = MainState::State::Ingame;
        MainState::typePlay = MainState::TypePlay::Normal;
        PlayHooks::Clear();
        PlayHooks::playSound = [this](int sound) { sounds.push_back(sound); };
        PlayHooks::gameOver = [this] { ++gameOvers; };
        {
            SceneBuild build(scene);
            GameObject* cameraObject = scene.CreateObject("Camera");
            camera = cameraObject->AddComponent<Camera>();
            camera->orthographicSize = 9;
            cameraObject->transform->localPosition = {3.5f, 2, -10};
            areas = scene.CreateObject("ColiderCtr")->AddComponent<ColiderCtr>();
            areas->blockSizeX = kSlotScale;
            areas->distanceY = 0.5f;
            areas->blockColiderTemplate = {"Area", [](GameObject& go) {
                                               go.AddComponent<BoxCollider2D>();
                                               go.AddComponent<TouchArea>();
                                           }};
            tray = scene.CreateObject("Tray")->AddComponent<NextViewerControl>();
            tray->pattemTableObj = &scene::PieceCatalogue();
            for (int k = 0; k < 3; ++k) {
                GameObject* go = scene.CreateObject("Slot" + std::to_string(k));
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
        }
        tray->Preload();
        Step();
    }

    void TearDown() override { PlayHooks::Clear(); }

    /// Gives slot k a piece with these offsets (row, column), turned `turns` times, in state Show.
    NextViewer* Deal(int k, const Cells& offsets, Types type = Types::L0, int turns = 0, int id = 0) {
        NextViewer* slot = tray->listView[static_cast<size_t>(k)];
        std::vector<CubeUnit*> piece = Piece(offsets, id);
        for (CubeUnit* cube : piece) {
            cube->scale = kSlotScale;
            cube->thisType = type;
            cube->transform()->localScale = Vector3::one() * kSlotScale;
        }
        slot->SetPattem(piece, type, turns);
        slot->state = NextViewer::State::Show;
        return slot;
    }

    Vector3 ScreenOf(Vector2 world) const { return camera->WorldToScreenPoint(Vector3(world)); }
    void PointerDown(Vector2 world) { Input::PointerDown(ScreenOf(world).xy()); }
    void PointerMove(Vector2 world) { Input::PointerMove(ScreenOf(world).xy()); }
    void PointerUp() { Input::PointerUp(Input::mousePosition); }

    /// Presses slot k, lets the copy grow, moves the pointer so the anchor is over (row, col)
    /// and releases there.
    void Move(int k, int row, int col) {
        NextViewer* slot = tray->listView[static_cast<size_t>(k)];
        PointerDown(slot->Position());
        slot->OnMouseDown();
        Steps(8);
        PointerMove(drag->PointerFor(row, col));
        Step();
        PointerUp();
        Step();
    }

    Camera* camera = nullptr;
    ColiderCtr* areas = nullptr;
    NextViewerControl* tray = nullptr;
    PlaneView* drag = nullptr;
    GroundView* shadow = nullptr;
    ShowHelpCtr* help = nullptr;
    std::vector<int> sounds;
    int gameOvers = 0;
};

}  // namespace tessera::testing
