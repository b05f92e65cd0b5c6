// Opening, loading, retries, tabs, closing and the name field. Replies to requests may come after
// the screen has closed: they still fill the table, but a closed screen starts nothing of its own.
#include "leaderboard/leader_board.hpp"

#include <algorithm>

#include "flow/fader_control.hpp"
#include "flow/main_audio.hpp"
#include "game/main_canvas.hpp"
#include "game/main_state.hpp"
#include "leaderboard/add_user.hpp"
#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/player_data.hpp"
#include "leaderboard/server_communication.hpp"
#include "platform/render/text/script.hpp"

namespace tessera {
namespace {

void PlayClick() {
    if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(TypeAudio::SoundClick);
}

void FadeOut(CanvasGroup* group) {
    FaderControl* fader = MainCanvas::Main()->faderScript;
    fader->StartCoroutine(fader->StartFadeOutPanel(group, nullptr));
}

// Spaces as a name field may hold them: ASCII white space, the no-break and the ideographic space.
bool IsSpace(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0 || c == 0x3000; }

std::string Trim(const std::string& text) {
    const std::u32string chars = engine::text::DecodeUtf8(text);
    size_t begin = 0, end = chars.size();
    while (begin < end && IsSpace(chars[begin])) ++begin;
    while (end > begin && IsSpace(chars[end - 1])) --end;
    return engine::text::EncodeUtf8(chars.substr(begin, end - begin));
}

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

}  // namespace

void LeaderBoard::Preload() {
    au->Preload();
    SetLanguage();
}

void LeaderBoard::SetActive(bool isActive) { gameObject->SetActive(isActive); }

void LeaderBoard::OpenLoeaderBoard() {
    if (MainState::state != MainState::State::GameOver) return;
    MainState::state = MainState::State::LeaderBorad;
    SetActive(true);
    fadePanel->SetActive(true);
    typeView = TypeView::today;
    ShowTabs();
    ResetScrollBar();
    noInternetObj->SetActive(false);
    timeRefress = 0;
    userEditName->SetTextWithoutNotify("");
    editRect->anchoredPosition.x = minEditButtonX;
    au->displayTopFromCached();
    au->GetAllData();
    if (IEDelayStart && isLoading) StopCoroutine(IEDelayStart);
    IEDelayStart = StartCoroutine(DelayStart());
}

void LeaderBoard::ShowTabs() {
    const std::pair<Image*, TypeView> tabs[] = {
        {imgToday, TypeView::today}, {imgThisWeek, TypeView::thisweek}, {imgAlltime, TypeView::alltime}};
    for (const auto& [tab, view] : tabs) {
        const bool selected = view == typeView;
        tab->sprite = selected ? buttonSelect : buttonUnSelect;
        const float scale = selected ? 1.1f : 1.0f;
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

void LeaderBoard::FadeOutLoading() { FadeOut(cgFade); }

Routine LeaderBoard::DelayStart() {
    isLoading = true;
    currentTimeLoading = 0;
    while (currentTimeLoading < timeloading) {
        currentTimeLoading += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    FadeOutLoading();
    isLoading = false;
}

Routine LeaderBoard::CloseLoading(float timeWait) {
    co_await WaitForSeconds(timeWait);
    FadeOutLoading();
    isLoading = false;
}

void LeaderBoard::CloseLoadingNow() {
    // A closed screen has no loading running: its routines ended when it closed.
    if (!IEDelayStart || !isLoading || !Shown()) return;
    StopCoroutine(IEDelayStart);
    if (currentTimeLoading >= minTimeLoading) {
        FadeOutLoading();
        isLoading = false;
        return;
    }
    StartCoroutine(CloseLoading(minTimeLoading - currentTimeLoading));
}

void LeaderBoard::LoadFailData() {
    if (!Shown()) return;
    showNotice_ = StartCoroutine(ShowNointernet());
    refressData = StartCoroutine(StartCheckInternet());
}

Routine LeaderBoard::ShowNointernet() {
    while (isLoading) co_await WaitForNextFrame{};
    noInternetObj->SetActive(true);
}

Routine LeaderBoard::StartCheckInternet() {
    if (timeRefress >= maxTimerefress) co_return;
    co_await WaitForSeconds(timeDelayRefressData);
    ++timeRefress;
    au->GetAllData();
}

void LeaderBoard::StopCheckData() {
    StopCoroutine(refressData);
    // A notice still waiting for the overlay to go must not show after the lists came.
    StopCoroutine(showNotice_);
    noInternetObj->SetActive(false);
}

void LeaderBoard::CloseLeaderBorad() {
    // A second close while the panel fades out would show it again for the length of a fade.
    if (MainState::state != MainState::State::LeaderBorad) return;
    StopCheckData();
    MainState::state = MainState::State::GameOver;
    FadeOut(cg);
    PlayClick();
}

void LeaderBoard::Update() {
    if (!Input::backKeyDown || MainState::state != MainState::State::LeaderBorad) return;
    if (isLoading && currentTimeLoading < minTimeLoading) return;
    CloseLeaderBorad();
}

void LeaderBoard::OnNameEdit() { UpdateUiEditButtonBoundName(false); }

void LeaderBoard::OnNameChange() {
    const std::string text = Trim(userEditName->text);
    userEditName->SetTextWithoutNotify(text);
    UpdateUiEditButtonBoundName(true);
    if (!IsBlank(text)) {
        UpdatePlayerName(text);
        return;
    }
    const std::string& current = au->mainPlayer->userName;
    // Laid out again for the name put back, so the pencil sits at its end.
    UpdateTextForInput(IsBlank(current) ? std::string(kFallbackName) : current);
}

void LeaderBoard::UpdateUiEditButtonBoundName(bool setActiveEditIcon) {
    if (editIcon->activeSelf() != setActiveEditIcon) editIcon->SetActive(setActiveEditIcon);
    const float width = userEditName->textComponent->preferredWidth();
    editRect->anchoredPosition.x = std::max(minEditButtonX, bonusEditPos + textInputRect->anchoredPosition.x + width / 2);
    rectViewRect->sizeDelta.x = std::clamp(width + bonusRectView + editRect->sizeDelta.x / 2, minSizeEditText, maxSizeEditText);
}

void LeaderBoard::UpdatePlayerName(std::string newName) {
    ServerCommunication* service = ServerCommunication::Instance();
    if (!service) return;
    renamedTo_ = newName;
    service->UpdatePlayerName(
        BodyUpdateName{MyGameUtils::DEVICE_ID(), std::move(newName)},
        [this](std::optional<ResponseUpdateName> rs) { APIUpdateNameCallSucceed(std::move(rs)); },
        [this](std::string errorMessage) { APIUpdateNameCallFailed(std::move(errorMessage)); });
}

void LeaderBoard::UpdateTextForInput(std::string newName) {
    userEditName->SetTextWithoutNotify(newName);
    UpdateUiEditButtonBoundName(true);
}

void LeaderBoard::APIUpdateNameCallSucceed(std::optional<ResponseUpdateName>) {
    // The cache takes the new name at once, so that it shows on the next opening even if the
    // fetch below fails.
    if (!renamedTo_.empty()) au->mainPlayer->userName = renamedTo_;
    if (ServerCommunication* service = ServerCommunication::Instance()) service->UpdateNamePlayerInCached(au->mainPlayer->userName);
    noInternetObj->SetActive(false);
    au->GetAllData();
}

void LeaderBoard::APIUpdateNameCallFailed(std::string) {
    Log::Info("update name k co internet");
    if (!noInternetObj->activeSelf() && Shown()) StartCoroutine(EnableAndDisableDelay(2.5f));
    UpdateTextForInput(au->mainPlayer->userName);
}

Routine LeaderBoard::EnableAndDisableDelay(float timeDelay) {
    noInternetObj->SetActive(true);
    co_await WaitForSeconds(timeDelay);
    noInternetObj->SetActive(false);
}

}  // namespace tessera
