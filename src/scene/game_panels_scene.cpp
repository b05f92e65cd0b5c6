// Scene objects of the pause button and panel, the game-over panel, the exit panel and the back key.
#include "scene/game_panels_scene.hpp"

#include <algorithm>
#include <cmath>

#include "board/in_game_script.hpp"
#include "flow/exit_panel.hpp"
#include "flow/game_panels.hpp"
#include "flow/listen_back_button.hpp"
#include "flow/lost_script.hpp"
#include "flow/on_click_canvas_button.hpp"
#include "flow/panel_fit.hpp"
#include "flow/pause_script.hpp"
#include "flow/tutorial.hpp"
#include "game/main_obj_control.hpp"
#include "leaderboard/leader_board.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/render/art/palette.hpp"
#include "platform/render/art/sprites.hpp"
#include "scene/canvas_parts.hpp"
#include "scene/leaderboard_scene.hpp"
#include "scene/panels_scene.hpp"

namespace tessera::scene {
namespace {

using engine::art::GameArt;
using engine::art::Icon;

// Wraps PanelSprite with the canvas's own pixels per canvas unit, so callers give sizes in canvas
// units and the picture is drawn at the resolution it takes on screen.
std::shared_ptr<Sprite> Panel(const CanvasValues& canvas, Vector2 size, float radius, Color top, Color bottom) {
    return PanelSprite(CanvasPixels(canvas), size, radius, top, bottom);
}

std::shared_ptr<Sprite> RoundFace(const CanvasValues& canvas, Color color, float size) {
    return RoundSprite(CanvasPixels(canvas), color, size);
}

// The panels' pictures keep their drawn proportions.
Image* AddImage(Scene& scene, Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite,
                Vector2 position, Vector2 size) {
    // The sprite is moved on, but it is a shared pointer: a caller that passes a copy keeps its
    // own hold and can give the same picture to several images.
    Image* image = CanvasImage(scene, parent, name, std::move(sprite), position, size);
    image->preserveAspect = true;
    return image;
}

// The panels' labels stay on one line.
Text* AddText(Scene& scene, Transform* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
              Color color) {
    Text* text = CanvasText(scene, parent, name, position, size, fontSize, color);
    text->wrap = false;
    return text;
}

// A round button face with a white icon on it; the icon is 0.55 of the face.
OnClickCanvasButton* IconButton(Scene& scene, Transform* parent, const std::string& name, std::shared_ptr<Sprite> face,
                                std::shared_ptr<Sprite> icon, Vector2 position, float size,
                                Image** iconImage = nullptr) {
    OnClickCanvasButton* button = BuildCanvasButton(scene, parent, name, std::move(face), position, {size, size});
    Image* image =
        AddImage(scene, button->transform(), name + "Icon", std::move(icon), {0, 0}, {size * 0.55f, size * 0.55f});
    // Hands out the icon's Image rather than the face's, for callers that must reach the picture
    // after the build, as the two sound buttons do. The others leave the argument null.
    if (iconImage) *iconImage = image;
    return button;
}

// Builds the pause button, the sliding pill with its shadow, and the two small buttons under one
// root. Children draw in the order they are made, so the shadow comes first and the buttons last.
PauseScript* BuildPause(Scene& scene, Transform* canvas, const CanvasValues& canvasValues, const PausePanelValues& v,
                        const GameArt& art) {
    GameObject* root = scene.CreateObject<RectTransform>("PausePanel", canvas);
    // The root is a point without size. Anchored to {0, 1}, the canvas's top left corner, it makes
    // buttonY count from the top edge and the children's x from the left edge, whatever the
    // screen's width.
    auto* rootRect = PlaceRect(root, {0, v.buttonY}, {0, 0});
    rootRect->anchorMin = rootRect->anchorMax = {0, 1};
    auto* pause = root->AddComponent<PauseScript>();
    // Assigning through the settings base copies the tuned values alone and leaves the component's
    // object pointers, filled in below, untouched.
    static_cast<PauseScriptSettings&>(*pause) = v;

    const std::shared_ptr<Sprite> pill = Panel(canvasValues, v.slideSize, v.slideRadius, v.slideTop, v.slideBottom);
    // Both gradient ends take the shadow colour, so this is a flat copy of the pill, placed at
    // slide2Pos.
    Image* shadow =
        AddImage(scene, root->transform, "PauseShadow",
                 Panel(canvasValues, v.slideSize, v.slideRadius, v.shadow, v.shadow), v.slide2Pos, v.slideSize);
    // AddImage turns preserveAspect on. It is turned off for the pill and its shadow so that their
    // pictures fill their rectangles even when those no longer have the sprite's proportions.
    shadow->preserveAspect = false;
    Image* slide = AddImage(scene, root->transform, "PauseSlide", pill, {0, 0}, v.slideSize);
    slide->preserveAspect = false;
    // Closed, the pill's right end rests at the screen's edge, so none of it shows.
    shadow->rectTransform()->pivot = slide->rectTransform()->pivot = {1, 0.5f};
    pause->slideRect = slide->rectTransform();
    pause->slide2Rect = shadow->rectTransform();

    const std::shared_ptr<Sprite> face = RoundFace(canvasValues, engine::art::GemColor(5), v.smallButtonSize);
    // The last argument stores the icon's Image in the pause script, beside the soundOn and
    // soundOff sprites set below. Object names matter too: the layout dump finds "sound",
    // "restart" and "pause" by name, so a renamed button drops out of it.
    pause->soundButton = IconButton(scene, root->transform, "sound", face, art.IconSprite(Icon::SoundOn),
                                    {v.posButtonSound, 0}, v.smallButtonSize, &pause->soundIgame1);
    pause->restartButton = IconButton(scene, root->transform, "restart", face, art.IconSprite(Icon::Restart),
                                      {v.posButtonRestart, 0}, v.smallButtonSize);
    // The handlers hold a plain pointer to the script, which sits on the root these buttons hang
    // from.
    pause->soundButton->onClick.push_back([pause] { pause->SoundClick(); });
    pause->soundButton->playSound = false;
    pause->restartButton->onClick.push_back([pause] { pause->Restart(); });
    pause->soundRect = AsRect(pause->soundButton->transform());
    pause->restartRect = AsRect(pause->restartButton->transform());
    // The panel starts closed: the two buttons stay active but are scaled to nothing. The layout
    // dump counts a box under one pixel as not shown, so it leaves them out in this state.
    pause->soundRect->localScale = pause->restartRect->localScale = {0, 0, 0};
    pause->soundOn = art.IconSprite(Icon::SoundOn);
    pause->soundOff = art.IconSprite(Icon::SoundOff);

    OnClickCanvasButton* button =
        IconButton(scene, root->transform, "pause", RoundFace(canvasValues, engine::art::GemColor(5), v.buttonSize),
                   art.IconSprite(Icon::Pause), {v.buttonX, 0}, v.buttonSize);
    // The panel plays its own click.
    button->playSound = false;
    // The canvas and its inGameScript are looked up at the press, not during the build, so this
    // handler does not depend on what has been wired by now.
    button->onClick.push_back([] { MainCanvas::Main()->inGameScript->Pause(); });
    return pause;
}

// Builds the title, score pane, best panel, cup and new-best badge under the fitted holder and
// stores each in the LostScript. It must run before Preload and Reset are called on that script.
void BuildGameOverBoxes(Scene& scene, LostScript* lost, Transform* root, const CanvasValues& canvasValues,
                        const GameOverPanelValues& v, const GameArt& art) {
    // The sprite's worldSize is used directly as canvas units. FitGameOverContent reads the same
    // value for the title's upper edge, so a change of size here must be made there as well.
    lost->gameoverImg =
        AddImage(scene, root, "GameOverTitle", art.gameOverTitle, v.titlePosition, art.gameOverTitle->worldSize())
            ->gameObject;

    Image* pane =
        AddImage(scene, root, "ScorePane", Panel(canvasValues, v.scorePaneSize, v.paneRadius, v.paneTop, v.paneBottom),
                 v.scorePanePosition, v.scorePaneSize);
    lost->scorePane = pane->gameObject;
    // The caption and the number are children of the pane, so they move, scale and hide with it.
    AddText(scene, pane->transform(), "ScoreCaption", {0, v.captionY}, {v.scorePaneSize.x, 100}, v.captionSize,
            v.captionColor)
        ->text = v.scoreCaption;
    lost->scoreText =
        AddText(scene, pane->transform(), "ScoreText", {0, v.scoreY}, {v.scoreWidth, 280}, v.scoreSize, Color::white());

    Image* best =
        AddImage(scene, root, "BestPanel", Panel(canvasValues, v.bestPanelSize, v.bestRadius, v.bestTop, v.bestBottom),
                 v.bestPanelPosition, v.bestPanelSize);
    lost->bestPanel = best->gameObject;
    lost->bestText = AddText(scene, best->transform(), "BestText", {0, 0}, {v.bestWidth, v.bestPanelSize.y}, v.bestSize,
                             v.bestColor);
    // The cup is a sibling of the best panel, not its child, and shares only its height. With the
    // pivot on its right edge, x is where the cup ends: at x = 0 a cup 100 wide covers -100 to 0.
    Image* cup = AddImage(scene, root, "Cup", art.cup, {0, v.bestPanelPosition.y}, {v.cupSize, v.cupSize});
    cup->rectTransform()->pivot = {1, 0.5f};
    lost->cup = cup->gameObject;
    lost->cupRect = cup->rectTransform();

    lost->newObj =
        AddImage(scene, root, "NewBest", art.newBest, v.newBestPosition, {v.newBestSize, v.newBestSize})->gameObject;
}

// The row under try again holds rate, sound, share and the leaderboard, evenly spaced.
float RowX(const GameOverPanelValues& v, int index) { return (static_cast<float>(index) - 1.5f) * v.rowGap; }

// Everything but the veil hangs from one holder at the screen's centre, which a short screen
// moves and shrinks as one (the game wires the top bar it keeps below). On the reference screen
// the title keeps its own distance below the top bar, so there it stays where it is.
Transform* FitGameOverContent(Scene& scene, GameObject* root, const GameOverPanelValues& v, const GameArt& art) {
    GameObject* holder = scene.CreateObject<RectTransform>("GameOverContent", root->transform);
    auto* fit = root->AddComponent<PanelFit>();
    // The holder has no size and sits at the centre, so the panel's positions are distances from
    // the screen's centre and scaling the holder shrinks everything towards that point.
    fit->content = PlaceRect(holder, {0, 0}, {0, 0});
    // The reaches are positive distances from the centre. Downwards the sign is turned: a row at y
    // = -600 with buttons 150 high reaches 600 + 75 = 675.
    fit->reachUp = v.titlePosition.y + art.gameOverTitle->worldSize().y / 2;
    fit->reachDown = -v.rowY + v.rowButtonSize / 2;
    // RowX(v, 3) is the last button of the row. With a rowGap of 200 the four stand at -300, -100,
    // 100 and 300, so buttons 150 wide need a half-width of 375, unless the badge or the pane
    // needs more.
    fit->halfWidth =
        std::max({RowX(v, 3) + v.rowButtonSize / 2, v.newBestPosition.x + v.newBestSize / 2, v.scorePaneSize.x / 2});
    fit->margin = v.screenMargin;
    const FeedbackValues& feedback = Values().feedback;
    // The gap on the reference screen between the title's top and the level of topBarPosition.y,
    // which counts down from the canvas's top edge. For a canvas 2160 high, a position of -139 and
    // a reachUp of 700 it is 1080 - 139 - 700 = 241.
    fit->clearance = Values().canvas.referenceResolution.y / 2 + feedback.layout.topBarPosition.y - fit->reachUp;
    return holder->transform;
}

// Builds the veil, the fitted content and the buttons, then primes the script. It needs the
// finished PauseScript, because the rate and sound buttons call it and its soundIconOver is filled
// here.
LostScript* BuildGameOver(Scene& scene, MainCanvas& registry, const CanvasValues& canvasValues,
                          const GameOverPanelValues& v, const LeaderboardOpenValues& open, PauseScript* pause,
                          const GameArt& art) {
    Transform* canvas = registry.transform();
    GameObject* root = scene.CreateObject<RectTransform>("GameOver", canvas);
    auto* rect = AsRect(root->transform);
    // Anchors in opposite corners with a zero sizeDelta stretch the root over the whole canvas at
    // any screen size.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // The veil also takes every press, so nothing under the panel reacts while it shows.
    root->AddComponent<Image>()->color = v.veil;
    auto* lost = root->AddComponent<LostScript>();
    static_cast<LostScriptSettings&>(*lost) = v;
    lost->group = root->AddComponent<CanvasGroup>();
    // The holder comes before the boxes and buttons, which are created under it. A part hung from
    // the root instead would escape the fitting.
    Transform* content = FitGameOverContent(scene, root, v, art);
    BuildGameOverBoxes(scene, lost, content, canvasValues, v, art);

    auto* play = IconButton(scene, content, "tryAgain", RoundFace(canvasValues, v.playColor, v.playSize),
                            art.IconSprite(Icon::Restart), v.playPosition, v.playSize);
    play->onClick.push_back([lost] { lost->TryAgainButton(); });
    const std::shared_ptr<Sprite> face = art.roundButton;
    auto* rate =
        IconButton(scene, content, "rate", face, art.IconSprite(Icon::Rate), {RowX(v, 0), v.rowY}, v.rowButtonSize);
    rate->onClick.push_back([pause] { pause->RateClick(); });
    auto* sound = IconButton(scene, content, "sound", face, art.IconSprite(Icon::SoundOn), {RowX(v, 1), v.rowY},
                             v.rowButtonSize, &pause->soundIconOver);
    sound->playSound = false;
    // The same handler as the pause panel's sound button, so both buttons go through one script
    // that holds both icons.
    sound->onClick.push_back([pause] { pause->SoundClick(); });
    auto* share =
        IconButton(scene, content, "share", face, art.IconSprite(Icon::Share), {RowX(v, 2), v.rowY}, v.rowButtonSize);
    share->onClick.push_back([lost] { lost->shareText(); });
    auto* board = IconButton(scene, content, "leaderboard", RoundFace(canvasValues, open.face, v.rowButtonSize),
                             art.IconSprite(Icon::Leaderboard), {RowX(v, 3), v.rowY}, v.rowButtonSize);
    // The screen reads the registry when pressed: it is built after this panel (BuildGameScene).
    MainCanvas* panels = &registry;
    board->onClick.push_back([panels] { panels->Leaderboard()->OpenLoeaderBoard(); });
    lost->playButton = play->gameObject;
    lost->rateButton = rate->gameObject;
    lost->soundButton = sound->gameObject;
    lost->shareButton = share->gameObject;
    lost->leaderboardButton = board->gameObject;

    // These run last, once the pointers to the boxes and buttons are filled. Called earlier, they
    // would find a half-wired script.
    lost->Preload();
    lost->Reset();
    return lost;
}

void BuildExit(Scene& scene, Transform* canvas, const CanvasValues& canvasValues, const GameOverPanelValues& look,
               const ExitPanelValues& v) {
    GameObject* root = scene.CreateObject<RectTransform>("Exit", canvas);
    PlaceRect(root, {0, 0}, v.size);
    auto* card = root->AddComponent<Image>();
    // A radius of half the height gives the card fully round ends. Its colours are the game-over
    // score pane's, so changing those changes this card too.
    card->sprite = Panel(canvasValues, v.size, v.size.y * 0.5f, look.paneTop, look.paneBottom);
    static_cast<ExitSettings&>(*root->AddComponent<Exit>()) = v;
    AddText(scene, root->transform, "ExitText", {0, 0}, v.size, v.fontSize, Color::white())->text = v.text;
    // The card starts hidden.
    root->SetActive(false);
}

}  // namespace

// The order is fixed: the pause panel first, since the game-over panel wires itself to it, and the
// exit card last, so that it draws over both. The scripts are then stored in the canvas, where the
// dump fields below read them.
void BuildGamePanels(Scene& scene, MainCanvas& canvas, const SceneValues& values, const GameArt& art) {
    const GamePanelsValues& v = values.panels.gamePanels;
    Transform* root = canvas.transform();
    PauseScript* pause = BuildPause(scene, root, values.canvas, v.pause, art);
    LostScript* lost = BuildGameOver(scene, canvas, values.canvas, v.gameOver, values.leaderboard.open, pause, art);
    BuildExit(scene, root, values.canvas, v.gameOver, v.exit);
    canvas.pauseScript = pause;
    canvas.lostScript = lost;
    // The listener sits on the canvas object itself and must be added before the leaderboard
    // screen is built, so that each frame it sees that screen's state before the screen's own back
    // key closes it.
    root->gameObject->AddComponent<ListenBackButton>();
    canvas.gamePanels = root->gameObject->AddComponent<GamePanels>();
}

namespace {
// A scene without a tutorial counts as not shown, so callers may follow the tutorial pointer once
// this returns true.
bool TutorialFingerShown() {
    const Tutorial* tutorial = MainObjControl::Instant()->tutorial;
    return tutorial && tutorial->finger->activeSelf();
}
}  // namespace

// The lambdas run when a dump is taken, not here. They follow the canvas's two scripts without a
// null check, so a dump needs BuildGamePanels to have run.
void RegisterGamePanelsDumpFields() {
    StateDump::Set("panels", [] {
        const MainCanvas* canvas = MainCanvas::Main();
        // The pause root also carries the pause button, so its being active would not tell whether
        // the panel is open; the script's flag does. The game-over panel has a root of its own,
        // whose active state is enough.
        return Json{{"pause", canvas->pauseScript->isViewPause},
                    {"gameOver", canvas->lostScript->gameObject->activeSelf()},
                    {"leaderboard", LeaderboardShown()},
                    {"tutorialFinger", TutorialFingerShown()}};
    });
    // The tutorial's finger, in world units, while it shows.
    StateDump::Set("finger", [] {
        // This test also guards the next line, which follows the tutorial pointer. A hidden finger
        // gives null, a shown one [x, y].
        if (!TutorialFingerShown()) return Json(nullptr);
        const Vector3 at = MainObjControl::Instant()->tutorial->finger->transform->position();
        return Json::array({at.x, at.y});
    });
}

}  // namespace tessera::scene
