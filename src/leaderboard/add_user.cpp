// The table is filled from `myResponseGetTop`, which holds the last reply or cached record: a
// tab switch reads it again without a request.
#include "leaderboard/add_user.hpp"

#include <algorithm>

#include "board/settings.hpp"
#include "game/main_canvas.hpp"
#include "leaderboard/cup_shaker.hpp"
#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/player_data.hpp"
#include "leaderboard/score_format.hpp"
#include "leaderboard/server_communication.hpp"
#include "platform/render/text/script.hpp"

namespace tessera {
namespace {

LeaderBoard* Panel() { return MainCanvas::Main()->lb; }

void SetLabel(Text* label, const std::string& text) {
    if (label) label->text = text;
}

// The best recorded game, its score and record as one pair, is what the server can rank: the
// best shown may stand above it (a best from before games were recorded), and a record sent
// beside a score it was not stored with would prove a different game. Without any recorded
// game the best goes alone.
BodyGetTop BestGameReport() {
    std::string record = Settings::GetBestReplay();
    if (record.empty()) return {MyGameUtils::DEVICE_ID(), Settings::GetBest(), std::nullopt};
    return {MyGameUtils::DEVICE_ID(), Settings::GetBestReplayScore(), std::move(record)};
}

}  // namespace

void ShortenToLines(Text& label, const std::string& full, int maxLines) {
    const float width = label.rectTransform()->rect().width;
    label.text = ShortenedToFit(full, [&](const std::string& shown) {
        label.text = shown;
        return label.LineCountAt(width) <= maxLines;
    });
}

// Each question shapes the whole text it asks about, so a name of any length must cost few
// questions, on short texts: first the name's prefixes of 2, 4, 8, ... characters, until one does
// not fit (then neither does the name) or the name itself is next; then the prefixes with ".."
// the same way; then the gap between the last that fitted and the first that did not is halved.
// This finds the longest prefix that fits because a longer text never takes fewer lines. One
// character is kept whether or not it fits, so it is never asked about.
std::string ShortenedToFit(const std::string& full, const std::function<bool(const std::string&)>& fits) {
    const std::u32string chars = engine::text::DecodeUtf8(full);
    size_t tooLong = chars.size() + 1;
    for (size_t kept = 2; kept < chars.size(); kept *= 2)
        if (!fits(engine::text::EncodeUtf8(chars.substr(0, kept)))) {
            tooLong = kept;
            break;
        }
    if (tooLong > chars.size() && fits(full)) return full;
    if (chars.size() < 3) return full;
    tooLong = std::min(tooLong, chars.size() - 1);
    auto shown = [&](size_t kept) { return engine::text::EncodeUtf8(chars.substr(0, kept)) + ".."; };
    size_t fitting = 1;
    for (size_t kept = 2; kept < tooLong; kept *= 2) {
        if (!fits(shown(kept))) {
            tooLong = kept;
            break;
        }
        fitting = kept;
    }
    while (tooLong - fitting > 1) {
        const size_t kept = fitting + (tooLong - fitting) / 2;
        (fits(shown(kept)) ? fitting : tooLong) = kept;
    }
    return shown(fitting);
}

void AddUser::CreateTable() {
    listUser.assign(size_t(std::max(0, row * col)), nullptr);
    for (int c = 0; c < col; ++c)
        for (int j = 0; j < row; ++j) Add(j * (c + 1));
}

void AddUser::Add(int index) {
    GameObject* go = scene().Instantiate<RectTransform>(item, transform());
    go->transform->localScale = Vector3::one();
    PlayerData* data = go->GetComponent<PlayerData>();
    if (size_t(count) < listUser.size()) listUser[size_t(count)] = data;
    data->img->color = index % 2 != 0 ? color2 : color1;
    if (index < 3) {
        GameObject* crown = scene().Instantiate<RectTransform>(kingTemplate, go->transform);
        auto* rect = AsRect(crown->transform);
        rect->localScale = Vector3::one();
        rect->anchoredPosition = kCrownPosition;
        crown->GetComponent<Image>()->color = colorTop[size_t(index)];
        RectTransform*& slot = index == 0 ? cupShaker->rect1 : index == 1 ? cupShaker->rect2 : cupShaker->rect3;
        slot = rect;
    }
    ++count;
}

void AddUser::ResetAllData() {
    SetEmptymainUser();
    ShowAllEmptyUser();
}

void AddUser::SetEmptymainUser() {
    SetLabel(mainPlayer->countTxt, "");
    SetLabel(mainPlayer->nameTxt, "");
    SetLabel(mainPlayer->scoreTxt, "");
    ShowRecordedNote(false);
    Panel()->UpdateTextForInput("");
}

void AddUser::ShowAllEmptyUser() {
    for (size_t i = 0; i < listUser.size(); ++i) {
        PlayerData* data = listUser[i];
        data->gameObject->name.clear();
        data->score = 0;
        SetLabel(data->countTxt, std::to_string(i + 1));
        SetLabel(data->nameTxt, "");
        SetLabel(data->scoreTxt, "");
    }
}

void AddUser::displayTopFromCached() {
    ResetAllData();
    ServerCommunication* service = ServerCommunication::Instance();
    myResponseGetTop = service ? service->GetLeaderBoardFromCached() : std::nullopt;
    if (myResponseGetTop) SetDataTopUsers(Panel()->typeView);
}

void AddUser::GetAllData() {
    ServerCommunication* service = ServerCommunication::Instance();
    if (!service) return;
    service->GetTopPlayer(
        BestGameReport(), [this](std::optional<ResponseGetTop> rs) { APIGetTopCallSucceed(std::move(rs)); },
        [this](std::string errorMessage) { APIGetTopCallFailed(std::move(errorMessage)); });
}

void AddUser::SetDataTopUsers(LeaderBoard::TypeView tv) {
    switch (tv) {
        case LeaderBoard::TypeView::today: SetDataToday(); break;
        case LeaderBoard::TypeView::thisweek: SetDataThisWeek(); break;
        case LeaderBoard::TypeView::alltime: SetDataAllTime(); break;
    }
}

void AddUser::SetDataToday() {
    if (myResponseGetTop) Fill(myResponseGetTop->topTopday, myResponseGetTop->posToday);
}

void AddUser::SetDataThisWeek() {
    if (myResponseGetTop) Fill(myResponseGetTop->topThisWeek, myResponseGetTop->posThisWeek);
}

void AddUser::SetDataAllTime() {
    if (myResponseGetTop) Fill(myResponseGetTop->topAllTime, myResponseGetTop->posAllTime);
}

// An absent or empty list leaves the rows and the own row as they are.
void AddUser::Fill(const std::optional<std::vector<PlayerScore>>& list, int pos) {
    if (!list || list->empty()) return;
    for (size_t i = 0; i < listUser.size(); ++i) {
        PlayerData* data = listUser[i];
        const bool listed = i < list->size();
        const std::string name = listed ? (*list)[i].name : std::string();
        data->gameObject->name = name;
        data->score = listed ? (*list)[i].score : 0;
        SetLabel(data->countTxt, std::to_string(i + 1));
        SetLabel(data->nameTxt, name);
        SetLabel(data->scoreTxt, ScoreFormat(data->score));
    }
    FixLenghtName();
    SetMainPlayer(myResponseGetTop->myScore, pos);
}

void AddUser::SetMainPlayer(const std::optional<PlayerScore>& myScore, int posInLeaderBoard) {
    if (!myScore) {
        SetEmptymainUser();
        return;
    }
    SetLabel(mainPlayer->countTxt, ScoreFormat(posInLeaderBoard));
    ShortenToLines(*mainPlayer->nameTxt, "(" + you + ") " + myScore->name, kOwnNameLines);
    mainPlayer->userName = myScore->name;
    mainPlayer->score = myScore->score;
    SetLabel(mainPlayer->scoreTxt, ScoreFormat(myScore->score));
    ShowRecordedNote(Settings::GetBest() > Settings::GetBestReplayScore());
    Panel()->UpdateTextForInput(myScore->name);
}

void AddUser::ShowRecordedNote(bool show) {
    if (!recordedNote) return;
    recordedNote->text = recorded;
    recordedNote->gameObject->SetActive(show);
}

void AddUser::FixLenghtName() {
    for (PlayerData* data : listUser) ShortenToLines(*data->nameTxt, data->gameObject->name, kRowNameLines);
}

void AddUser::APIGetTopCallSucceed(std::optional<ResponseGetTop> rs) {
    Log::Info("load success");
    LeaderBoard* screen = Panel();
    screen->StopCheckData();
    screen->CloseLoadingNow();
    myResponseGetTop = std::move(rs);
    if (myResponseGetTop) {
        if (ServerCommunication* service = ServerCommunication::Instance())
            service->SaveLeaderBoardToCached(myResponseGetTop);
    }
    SetDataTopUsers(screen->typeView);
}

void AddUser::APIGetTopCallFailed(std::string errorMessage) {
    Log::Info("k load dc data: ", ServerCommunication::LogExcerpt(errorMessage));
    LeaderBoard* screen = Panel();
    screen->LoadFailData();
    screen->CloseLoadingNow();
}

}  // namespace tessera
