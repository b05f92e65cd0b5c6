// The leaderboard's table: the rows made once at start-up (the first three with crowns), the
// player's own row, and filling both from a reply of the server or the cached one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/leaderboard_records.hpp"
#include "leaderboard/leader_board.hpp"
#include "leaderboard/leaderboard_settings.hpp"
#include "platform/engine.hpp"

namespace tessera {

class PlayerData;
class CupShaker;

/// Its size and colours are the `AddUserSettings` it inherits.
class AddUser : public Component, public AddUserSettings {
public:
    /// One row; its object carries a PlayerData.
    Prefab item;
    /// The rows, `row` × `col`, in the order they were made.
    std::vector<PlayerData*> listUser;
    /// Rows made so far.
    int32_t count = 0;
    /// The player's own row (a scene object, not made from `item`).
    PlayerData* mainPlayer = nullptr;
    /// The reply shown now.
    std::optional<ResponseGetTop> myResponseGetTop;
    /// The crown, an image.
    Prefab kingTemplate;
    /// Wobbles the three crowns.
    CupShaker* cupShaker = nullptr;
    /// The word in brackets before the player's own name; "You".
    std::string you = "You";

    /// Where a crown sits on its row, in canvas units from the row's centre.
    static constexpr Vector2 kCrownPosition = {-361, 49};
    /// Lines a name may take on a list row and on the own row.
    static constexpr int kRowNameLines = 1;
    static constexpr int kOwnNameLines = 2;

    void Preload() { CreateTable(); }
    /// Makes every row, once.
    void CreateTable();
    /// Makes one row; `index` picks its background and, below 3, its crown.
    void Add(int index);
    /// Every row numbered and empty, and the own row empty.
    void ResetAllData();
    /// Blanks the table, then shows the cached reply, if any, for the selected list.
    void displayTopFromCached();
    /// Asks the server for the lists, with the device, its stored best and the record of that game.
    void GetAllData();
    void SetDataTopUsers(LeaderBoard::TypeView tv);
    void SetDataToday();
    void SetDataThisWeek();
    void SetDataAllTime();
    /// The own row: position, "(you) name" in at most two lines, score; none empties it.
    void SetMainPlayer(const std::optional<PlayerScore>& myScore, int posInLeaderBoard);
    void SetEmptymainUser();
    void ShowAllEmptyUser();
    /// Shortens every list row's name to one line.
    void FixLenghtName();
    void APIGetTopCallSucceed(std::optional<ResponseGetTop> rs);
    void APIGetTopCallFailed(std::string errorMessage);

private:
    void Fill(const std::optional<std::vector<PlayerScore>>& list, int pos);
};

/// Shows `full` in `label`, cut and ended with ".." until it takes at most `maxLines` lines at the
/// label's width (down to one character before the "..").
void ShortenToLines(Text& label, const std::string& full, int maxLines);

/// What ShortenToLines shows, given `fits`, which says whether a text takes few enough lines:
/// `full` when it fits, else its longest prefix of at least one character and at most all but
/// two that fits with ".." after it (one character when none does). Prefixes end between
/// characters, never inside one. `fits` is asked a number of times logarithmic in the length.
std::string ShortenedToFit(const std::string& full, const std::function<bool(const std::string&)>& fits);

}  // namespace tessera
