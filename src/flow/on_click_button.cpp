// Hover and click of the world button. The engine reports presses and releases on colliders, not
// the pointer passing over them, so entering and leaving are found each frame from where the
// pointer is. Each routine starts from the current scale, so an interrupted swell carries on.
#include "flow/on_click_button.hpp"

namespace tessera {

void OnClickButton::Start() {
    fromScale = transform()->localScale;
    toScale = fromScale * scaleZoom;
    distanceScale = toScale.x - fromScale.x;
}

bool OnClickButton::PointerOver() const {
    const auto* box = GetComponent<BoxCollider2D>();
    const Camera* cam = Camera::main();
    if (!box || !cam || !box->isActiveAndEnabled()) return false;
    return box->OverlapPoint(cam->ScreenToWorldPoint(Input::mousePosition).xy());
}

void OnClickButton::Update() {
    const bool over = PointerOver();
    if (over != wasOver_) {
        wasOver_ = over;
        if (over) OnMouseEnter();
        else OnMouseExit();
    }
    if (Input::GetMouseButtonUp(0) && onPos && !running) {
        onPos = false;
        ClickedButton();
        StopAllCoroutines();
        StartCoroutine(ButtonClickEnd());
    }
}

void OnClickButton::OnMouseEnter() {
    onPos = true;
    if (running) return;
    StopAllCoroutines();
    StartCoroutine(ButtonClickZoomOut());
}

void OnClickButton::OnMouseExit() {
    onPos = false;
    if (running) return;
    StopAllCoroutines();
    StartCoroutine(ButtonClickZoomIn());
}

Routine OnClickButton::ButtonClickZoomOut() {
    float t = timeZoomOut * (transform()->localScale.x - fromScale.x) / distanceScale;
    while (t < timeZoomOut) {
        transform()->localScale = Vector3::Lerp(fromScale, toScale, t / timeZoomOut);
        t += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
}

Routine OnClickButton::ButtonClickZoomIn() {
    float t = timeZoomIn * (toScale.x - transform()->localScale.x) / distanceScale;
    while (t < timeZoomIn) {
        transform()->localScale = Vector3::Lerp(toScale, fromScale, t / timeZoomIn);
        t += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
}

Routine OnClickButton::ButtonClickEnd() {
    running = true;
    co_await ButtonClickZoomOut();
    for (float t = 0; t < timeZoomIn;) {
        transform()->localScale = Vector3::Lerp(toScale, fromScale, t / timeZoomIn);
        t += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    running = false;
}

}  // namespace tessera
