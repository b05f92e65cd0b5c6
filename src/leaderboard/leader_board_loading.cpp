// The loading overlay, the no-connection notice and the retries. Replies to requests may come
// after the screen has closed: they still fill the table, but a closed screen starts nothing of
// its own.
#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"

namespace tessera {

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

}  // namespace tessera
