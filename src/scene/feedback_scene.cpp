// Scene objects of the audio player and its sources, the graying switch and the screen layout.
#include "scene/feedback_scene.hpp"

#include <algorithm>

#include "board/color_controller.hpp"
#include "board/in_game_script.hpp"
#include "flow/camera_script.hpp"
#include "flow/fit_camera.hpp"
#include "flow/main_audio.hpp"
#include "flow/screen_ctr.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/render/art/raster.hpp"
#include "platform/render/ui/canvas.hpp"

namespace tessera::scene {
namespace {

// The tray shelf is drawn small and stretched smoothly across the view.
constexpr int kShelfPixels = 64;

void BuildAudio(Scene& scene, const AudioValues& values) {
    GameObject* holder = scene.CreateObject("MainAudio");
    auto* audio = holder->AddComponent<MainAudio>();
    for (int id = 0; id < kTypeAudioCount; ++id)
        audio->listInputAudio.push_back(
            {static_cast<TypeAudio>(id), AudioClip::SoundEffect(id), values.vollume[static_cast<size_t>(id)]});
    static_cast<MainAudioSettings&>(*audio) = values;
}

// A sprite one world unit wide from a picture, placed by its centre.
std::shared_ptr<Sprite> UnitWide(Bitmap image) {
    const float ppu = static_cast<float>(image.width);
    return Sprite::FromImage(std::move(image), ppu);
}

SpriteRenderer* AddSprite(GameObject& go, std::shared_ptr<Sprite> sprite, int order) {
    auto* renderer = go.AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// A band whose top and bottom fade out, so its edges never show as lines.
Bitmap Shelf(Color color) {
    Bitmap image(kShelfPixels, kShelfPixels);
    for (int y = 0; y < kShelfPixels; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / kShelfPixels;
        const float edge = engine::art::Canvas::SmoothStep(0, 0.25f, std::min(v, 1 - v));
        for (int x = 0; x < image.width; ++x) image.Set(x, y, color.WithAlpha(color.a * edge));
    }
    return image;
}

// The board's empty cells as one picture, so the whole board costs a single draw.
std::shared_ptr<Sprite> BoardBack(const Sprite& cell, int rows, int cols) {
    const std::shared_ptr<Texture> cellTexture = cell.texture;
    const int w = cellTexture->width(), h = cellTexture->height();
    return Sprite::Painted(w * cols, h * rows, cell.pixelsPerUnit, {0.5f, 0.5f}, [cellTexture, w, h, rows, cols] {
        const Bitmap& cellImage = cellTexture->image();
        Bitmap board(w * cols, h * rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) board.DrawOver(cellImage, c * w, r * h);
        return board;
    });
}

// The background (the gradient mesh "BG" the panels side builds) hangs from a holder over the
// board's middle column, so that the layout moves it only up and down.
GameObject* HangBackground(Scene& scene, float boardCentreX, float cameraY) {
    GameObject* bg = scene.Find("BG");
    if (!bg) return nullptr;
    GameObject* holder = scene.CreateObject("Background");
    holder->transform->localPosition = {boardCentreX, 0, 0};
    bg->transform->SetParent(holder->transform, false);
    bg->transform->localPosition = {0, cameraY, 0};
    return bg;
}

Transform* BuildBottom(Scene& scene, const LayoutValues& v, float boardCentreX) {
    GameObject* bottom = scene.CreateObject("Bottom");
    bottom->transform->localPosition = v.bottomPosition;
    GameObject* shelf = scene.CreateObject("TrayShelf", bottom->transform);
    shelf->transform->localPosition = {boardCentreX, (v.trayTop + v.trayBottom) / 2, 0};
    shelf->transform->localScale = {1, v.trayTop - v.trayBottom, 1};
    AddSprite(*shelf, UnitWide(Shelf(v.shelfColor)), v.shelfOrder);
    shelf->AddComponent<FitCamera>()->setFitX = true;
    return bottom->transform;
}

RectTransform* BuildTopBar(Scene& scene, MainCanvas& canvas, const LayoutValues& v) {
    auto* bar = AsRect(scene.CreateObject<RectTransform>("TopBar", canvas.transform())->transform);
    bar->anchorMin = bar->anchorMax = {0.5f, 1};
    bar->sizeDelta = v.topBarSize;
    bar->anchoredPosition = v.topBarPosition;
    // The score display moves with the bar; its texts hang from the bar's top edge, which on the
    // reference screen is the screen's top edge.
    canvas.inGameScript->transform()->SetParent(bar);
    return bar;
}

}  // namespace

void BuildFeedback(Scene& scene, MainObjControl& board, MainCanvas& canvas, const SceneValues& values,
                   const engine::art::GameArt& art) {
    const LayoutValues& layout = values.feedback.layout;
    BuildAudio(scene, values.feedback.audio);

    auto* gray = scene.CreateObject("ColorController", board.transform())->AddComponent<ColorController>();
    static_cast<ColorControllerSettings&>(*gray) = values.feedback.gray;

    const int rows = values.board.numberRow;
    const int cols = values.board.numberCol;
    const float centreX = (static_cast<float>(cols) - 1) / 2;
    GameObject* boardBack = scene.CreateObject("BoardBack", board.transform());
    boardBack->transform->localPosition = {centreX, (static_cast<float>(rows) - 1) / 2, 0};
    AddSprite(*boardBack, BoardBack(*art.boardCell, rows, cols), layout.boardBackOrder);

    Camera* camera = board.camScript->cam;
    auto* screen = scene.CreateObject("ScreenCtr", board.transform())->AddComponent<ScreenCtr>();
    screen->cam = camera;
    screen->cs = canvas.GetComponent<CanvasScaler>();
    static_cast<ScreenCtrSettings&>(*screen) = layout;
    screen->BG = HangBackground(scene, centreX, values.camera.position.y);
    screen->topRec = BuildTopBar(scene, canvas, layout);
    screen->bottomTrans = BuildBottom(scene, layout, centreX);
    board.screenCtr = screen;
}

void RegisterFeedbackDumpFields() {
    StateDump::Set("sounds", [] {
        Json names = Json::array();
        for (TypeAudio type : MainAudio::Main()->TakePlayed()) names.push_back(std::string(TypeAudioName(type)));
        return names;
    });
}

}  // namespace tessera::scene
