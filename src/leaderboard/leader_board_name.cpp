// The name field: the edit button and the box follow the name's width, a new name goes to the
// server, and a blank or refused one gives way to the name the table shows.
#include <algorithm>

#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"
#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/player_data.hpp"
#include "leaderboard/server_communication.hpp"
#include "platform/render/text/script.hpp"

namespace tessera {
namespace {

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
    const float width = userEditName->textComponent->fittedWidth();
    editRect->anchoredPosition.x =
        std::max(minEditButtonX, bonusEditPos + textInputRect->anchoredPosition.x + width / 2);
    rectViewRect->sizeDelta.x =
        std::clamp(width + bonusRectView + editRect->sizeDelta.x / 2, minSizeEditText, maxSizeEditText);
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
    if (ServerCommunication* service = ServerCommunication::Instance())
        service->UpdateNamePlayerInCached(au->mainPlayer->userName);
    noInternetObj->SetActive(false);
    au->GetAllData();
}

void LeaderBoard::APIUpdateNameCallFailed(std::string errorMessage) {
    // A server that answered, even to say no (too many requests), is not a lost connection.
    if (ServerCommunication::IsRefusal(errorMessage))
        Log::Info("update name refused: ", ServerCommunication::LogExcerpt(errorMessage));
    else Log::Info("update name k co internet");
    if (!noInternetObj->activeSelf() && Shown()) StartCoroutine(EnableAndDisableDelay(timeRenameFailedNotice));
    UpdateTextForInput(au->mainPlayer->userName);
}

Routine LeaderBoard::EnableAndDisableDelay(float timeDelay) {
    noInternetObj->SetActive(true);
    co_await WaitForSeconds(timeDelay);
    noInternetObj->SetActive(false);
}

}  // namespace tessera
