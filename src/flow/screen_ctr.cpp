// The layout by screen ratio: between the reference ratios positions are interpolated; taller
// than the tall phone they are extrapolated along the same line, wider than the tablet the
// tablet's layout stands.
#include "flow/screen_ctr.hpp"

#include <algorithm>
#include <cmath>

namespace tessera {
namespace {

// Height over width: the scene's own screen, a tall phone (7:3), the common wide phone (16:9) and
// a tablet (4:3). Within kTolerance of the reference the scene's layout stands.
constexpr float kReference = 2.0f;
constexpr float kTall = 2.3333333f;
constexpr float kWide = 1.7777778f;
constexpr float kFourThirds = 1.3333333f;
constexpr float kTolerance = 0.02f;

// Where the camera (world y), the top bar (canvas y) and the bottom area (world y) sit at a
// reference ratio, as the scene's designer placed them. Wider than 16:9 the camera stays at the
// tablet's height whatever the ratio.
struct Placement {
    float cameraY, topY, bottomY;
};
constexpr Placement kAtReference = {2.0f, -139, -0.68f};
constexpr Placement kAtTall = {1.55f, -200, -1.17f};
constexpr Placement kAtWide = {2.38f, -128, -0.3f};
constexpr Placement kAtFourThirds = {2.4f, -98, 0.15f};
// Wider than 16:9 the camera size is set rather than fitted, and the UI leans toward matching
// the height so that it does not grow out of the screen.
constexpr float kSizeAtWide = 7.65f;
constexpr float kSizeAtFourThirds = 7.0f;
constexpr float kMatchAtFourThirds = 0.5f;
// The camera looks at the middle of the board's eight columns, from in front of every sprite.
constexpr float kCameraX = 3.5f;
constexpr float kCameraZ = -20;

}  // namespace

void ScreenCtr::Fix(int row, int col) {
    myR = row;
    myC = col;
    FixMultiScreen();
    ScaleToFitBg();
}

void ScreenCtr::FixMultiScreen() {
    KeepOrRestoreSceneLayout();
    defaultScreen = kReference;
    const float ratio = static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
    currentScreen = ratio;
    if (ratio > kReference + kTolerance) TallerThanReference(ratio);
    else if (ratio >= kWide - kTolerance && ratio < kReference - kTolerance) BetweenWideAndReference(ratio);
    else if (ratio < kWide - kTolerance) ratio >= kFourThirds ? WiderThanWide(ratio) : WiderThanTablet();
}

void ScreenCtr::KeepOrRestoreSceneLayout() {
    Transform* camera = cam->transform();
    if (!sceneLayout_) {
        sceneLayout_ = SceneLayout{cam->orthographicSize,   camera->position(),       BG->transform->localPosition,
                                   bottomTrans->position(), topRec->anchoredPosition, cs->matchWidthOrHeight};
        return;
    }
    cam->orthographicSize = sceneLayout_->cameraSize;
    camera->SetPosition(sceneLayout_->cameraPosition);
    BG->transform->localPosition = sceneLayout_->bgLocalPosition;
    bottomTrans->SetPosition(sceneLayout_->bottomPosition);
    topRec->anchoredPosition = sceneLayout_->topPosition;
    cs->matchWidthOrHeight = sceneLayout_->match;
}

void ScreenCtr::FitBoardWidth() {
    cam->orthographicSize =
        std::max(orthographicSizeMin, (distanceEdge + static_cast<float>(myC)) / (2 * cam->aspect()));
}

void ScreenCtr::TallerThanReference(float ratio) {
    FitBoardWidth();
    const float t = (ratio - kReference) / (kTall - kReference);
    const float cameraY = Mathf::LerpUnclamped(kAtReference.cameraY, kAtTall.cameraY, t);
    cam->transform()->SetPosition({kCameraX, cameraY, kCameraZ});
    BG->transform->localPosition = {0, cameraY, 0};
    bottomTrans->SetPosition({0, Mathf::LerpUnclamped(kAtReference.bottomY, kAtTall.bottomY, t), 0});
    topRec->anchoredPosition = {0, Mathf::LerpUnclamped(kAtReference.topY, kAtTall.topY, t)};
}

void ScreenCtr::BetweenWideAndReference(float ratio) {
    FitBoardWidth();
    const float t = (ratio - kReference) / (kWide - kReference);
    const float cameraY = Mathf::LerpUnclamped(kAtReference.cameraY, kAtWide.cameraY, t);
    cam->transform()->SetPosition({kCameraX, cameraY, kCameraZ});
    BG->transform->SetPosition({BG->transform->position().x, cameraY, 0});
    topRec->anchoredPosition = {0, Mathf::LerpUnclamped(kAtReference.topY, kAtWide.topY, t)};
    bottomTrans->SetPosition({0, Mathf::LerpUnclamped(kAtReference.bottomY, kAtWide.bottomY, t), 0});
}

void ScreenCtr::WiderThanWide(float ratio) {
    const float t = (ratio - kWide) / (kFourThirds - kWide);
    cam->orthographicSize = Mathf::LerpUnclamped(kSizeAtWide, kSizeAtFourThirds, t);
    topRec->anchoredPosition = {0, Mathf::LerpUnclamped(kAtWide.topY, kAtFourThirds.topY, t)};
    cs->matchWidthOrHeight = Mathf::LerpUnclamped(0, kMatchAtFourThirds, t);
    bottomTrans->SetPosition({0, Mathf::LerpUnclamped(kAtWide.bottomY, kAtFourThirds.bottomY, t), 0});
    cam->transform()->SetPosition({kCameraX, kAtFourThirds.cameraY, kCameraZ});
    BG->transform->localPosition = {0, kAtFourThirds.cameraY, 0};
}

// The tablet's camera and positions; the UI keeps the scale it has on a tablet as tall as this
// screen, so that the top bar and the panels stay the tablet's size in the middle of the screen.
// The scaler blends the width's and the height's log scales by its match factor: the factor that
// gives the tablet's blend from this screen's width is solved for.
void ScreenCtr::WiderThanTablet() {
    WiderThanWide(kFourThirds);
    const Vector2 reference = cs->referenceResolution;
    const float logWidth = std::log2(static_cast<float>(Screen::width) / reference.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height) / reference.y);
    const float logTabletWidth = std::log2(static_cast<float>(Screen::height) / kFourThirds / reference.x);
    const float wanted = Mathf::LerpUnclamped(logTabletWidth, logHeight, kMatchAtFourThirds);
    cs->matchWidthOrHeight = std::clamp((wanted - logWidth) / (logHeight - logWidth), 0.0f, 1.0f);
}

void ScreenCtr::ScaleToFitBg() {
    auto* renderer = BG->GetComponent<SpriteRenderer>();
    const Vector2 size = renderer && renderer->sprite ? renderer->sprite->worldSize() : Vector2{1, 1};
    const float h = cam->orthographicSize;
    BG->transform->localScale = {
        2 * h / static_cast<float>(Screen::height) * static_cast<float>(Screen::width) / size.x, 2 * h / size.y, 1};
}

}  // namespace tessera
