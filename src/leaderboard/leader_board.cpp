// Opening, the tabs and closing. The loading overlay and the retries are in
// leader_board_loading.cpp, the name field in leader_board_name.cpp, the languages in
// leaderboard_language.cpp.
#include "leaderboard/leader_board.hpp"

#include "flow/fader_control.hpp"
#include "flow/main_audio.hpp"
#include "game/main_canvas.hpp"
#include "game/main_state.hpp"
#include "leaderboard/add_user.hpp"

namespace tessera {
namespace {

void PlayClick() {
    if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(TypeAudio::SoundClick);
}

}  // namespace

void LeaderBoard::Preload() {
    au->Preload();
    SetLanguage();
}

void LeaderBoard::SetActive(bool isActive) { gameObject->SetActive(isActive); }

void LeaderBoard::OpenLoeaderBoard() {
    if (MainState::state != MainState::State::GameOver) return;
    MainState::SetState(MainState::State::LeaderBorad);
    SetActive(true);
    fadePanel->SetActive(true);
    // Set before ShowTabs and displayTopFromCached, which both go by the selected list.
    typeView = TypeView::today;
    ShowTabs();
    ResetScrollBar();
    noInternetObj->SetActive(false);
    // Each opening gets its full `maxTimerefress` retries again.
    timeRefress = 0;
    userEditName->SetTextWithoutNotify("");
    editRect->anchoredPosition.x = minEditButtonX;
    au->displayTopFromCached();
    au->GetAllData();
    // A loading routine still running would add to `currentTimeLoading` alongside the new one, so
    // the overlay's time would run too fast.
    if (IEDelayStart && isLoading) StopCoroutine(IEDelayStart);
    IEDelayStart = StartCoroutine(DelayStart());
}

void LeaderBoard::ShowTabs() {
    const std::pair<Image*, TypeView> tabs[] = {
        {imgToday, TypeView::today}, {imgThisWeek, TypeView::thisweek}, {imgAlltime, TypeView::alltime}};
    for (const auto& [tab, view] : tabs) {
        const bool selected = view == typeView;
        tab->sprite = selected ? buttonSelect : buttonUnSelect;
        // The unselected case is written too, so that the tab just left shrinks back to 1.
        const float scale = selected ? selectedTabScale : 1.0f;
        tab->transform()->localScale = {scale, scale, scale};
    }
}

void LeaderBoard::ResetScrollBar() { viewPortRect->anchoredPosition.y = defaultViewPortY; }

void LeaderBoard::Select(TypeView view) {
    if (typeView == view) return;
    Log::Info(view == TypeView::today ? "view today" : view == TypeView::thisweek ? "view this week" : "view all time");
    typeView = view;
    au->SetDataTopUsers(view);
    ShowTabs();
    PlayClick();
}

// The fade runs on the fader's object, because a routine started on the panel would end as soon as
// the panel was hidden.
void LeaderBoard::FadeOut(CanvasGroup* group) {
    FaderControl* fader = MainCanvas::Main()->faderScript;
    fader->StartCoroutine(fader->StartFadeOutPanel(group, nullptr));
}

void LeaderBoard::CloseLeaderBorad() {
    // A second close while the panel fades out would show it again for the length of a fade.
    if (MainState::state != MainState::State::LeaderBorad) return;
    // The panel stays active while it fades, so a waiting retry or notice could still fire if it
    // were not stopped here.
    StopCheckData();
    MainState::SetState(MainState::State::GameOver);
    FadeOut(cg);
    PlayClick();
}

void LeaderBoard::Update() {
    if (!Input::backKeyDown || MainState::state != MainState::State::LeaderBorad) return;
    // With a `minTimeLoading` of 2, a press at 1.5 seconds is dropped, not kept for later. A reply
    // at 1.5 stops the count there, and the key works again once CloseLoading has waited the other
    // 0.5 and cleared `isLoading`.
    if (isLoading && currentTimeLoading < minTimeLoading) return;
    CloseLeaderBorad();
}

}  // namespace tessera
