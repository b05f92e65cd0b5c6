// Scene values of the leaderboard screen: a card over the game-over panel with the three tabs,
// the column headings, the scrolled table, the player's own row and name, the loading overlay and
// the no-connection notice. Positions are canvas units from the card's centre unless a field says
// otherwise.
#pragma once

#include <cstddef>

#include "leaderboard/leaderboard_settings.hpp"
#include "platform/engine.hpp"

namespace tessera::scene {

/// The leaderboard button on the game-over panel, the last of its row of small buttons.
struct LeaderboardOpenValues {
    /// A warm face, so the leaderboard stands out beside rate, sound and share.
    Color face = Color::Hex(0xF2A93B);
};

/// The card and what frames it.
struct LeaderboardCardValues {
    /// Over the game-over panel and the board, taking every press.
    Color veil = Color::Hex(0x070814).WithAlpha(0.82f);
    Vector2 size = {1000, 1720};
    /// From the screen's centre.
    float y = 20;
    float radius = 60;
    Color top = Color::Hex(0x2f3b74);
    Color bottom = Color::Hex(0x1a2150);
    /// The trophy sitting on the card's top edge.
    float trophySize = 170;
    float trophyY = 880;
    Vector2 closePosition = {445, 835};
    float closeSize = 112;
    /// Kept free between the card (with its trophy) and the screen's edges when a short screen
    /// moves or shrinks it.
    float screenMargin = 24;
    Color closeFace = Color::Hex(0xE0566B);
};

/// The three tabs and the two column headings.
struct LeaderboardTabValues {
    float y = 700;
    /// Between the tabs' centres; the selected tab grows by the screen's `selectedTabScale` and must
    /// not touch the others.
    float gap = 312;
    Vector2 size = {292, 108};
    float radius = 54;
    Color selectedTop = Color::Hex(0x46D483);
    Color selectedBottom = Color::Hex(0x229A55);
    Color unselectedTop = Color::Hex(0x3c4a8c);
    Color unselectedBottom = Color::Hex(0x29346c);
    /// The label inside each tab (languages may resize and move it): within the pill drawn inside
    /// the tab's rectangle, whose art keeps a shadow's margin of 0.3 × `radius` round it, and clear
    /// of the pill's rounded ends.
    Vector2 labelSize = {226, 76};
    /// Where the letters must stay, in from each side of the tab's rectangle.
    Vector2 labelInset = {30, 16};
    int fontSize = 44;
    Color labelColor = Color::white();
    const char* today = "TODAY";
    const char* thisWeek = "THIS WEEK";
    const char* allTime = "ALL TIME";
    /// The headings above the position and score columns.
    float headingsY = 598;
    Vector2 rankLabelPosition = {-361, 0};
    Vector2 scoreLabelPosition = {290, 0};
    Vector2 headingSize = {240, 56};
    int headingFontSize = 36;
    Color headingColor = Color::Hex(0x9aa6d8);
    const char* rank = "RANK";
    const char* score = "SCORE";
};

/// The position, name and score labels of a row, in canvas units from the row's centre: the
/// position under its crown, the name left-aligned after it, the score right-aligned.
struct RowLabelValues {
    float countX = -361;
    float countWidth = 130;
    int countFontSize = 46;
    float nameX = -68;
    float nameWidth = 440;
    int nameFontSize = 42;
    float scoreX = 288;
    float scoreWidth = 250;
    int scoreFontSize = 46;
    Color countColor = Color::white();
    Color nameColor = Color::white();
    Color scoreColor = Color::Hex(0xF5C85A);
};

/// The scrolled table: its window, the rows and their crowns.
struct LeaderboardListValues {
    /// The window the rows show through.
    Vector2 viewportSize = {920, 1000};
    float viewportY = 68;
    float viewportRadius = 34;
    /// A darker inset of the card, opaque: the software renderer copies a translucent picture
    /// this large several times slower.
    Color viewportTop = Color::Hex(0x1b2248);
    Color viewportBottom = Color::Hex(0x161c40);
    Vector2 rowSize = {900, 116};
    float rowRadius = 28;
    float spacing = 10;
    /// Room above the first row for its crown, and below the last.
    float paddingTop = 30;
    float paddingBottom = 14;
    /// The position, name and score labels of a row.
    RowLabelValues labels;
    /// The crowns over the first three positions.
    float crownSize = 62;
    /// The server's top lists hold 50; rows alternate two blues, the crowns are gold, silver and
    /// bronze.
    AddUserSettings table = {
        .row = 50,
        .col = 1,
        .color1 = Color::Hex(0x37457f),
        .color2 = Color::Hex(0x2c3768),
        .colorTop = {Color::Hex(0xFFD452), Color::Hex(0xDDE3EE), Color::Hex(0xE0995E)},
    };
    /// The crowns' wobble: a quick swing each, one crown after another, a round every few seconds.
    CupShakerSettings wobble = {
        .delayStart = 0.4f,
        .delayBetweenCup = 0.12f,
        .delayNextShake = 2.2f,
        .duration = 0.18f,
        .fromAngle = 14,
        .toAngle = -14,
    };
};

/// The player's own row under the table, and the name field under it.
struct LeaderboardOwnValues {
    float y = -522;
    Vector2 size = {920, 150};
    float radius = 36;
    Color top = Color::Hex(0x6a57e0);
    Color bottom = Color::Hex(0x4434b0);
    /// Its position runs to six digits and more, and its name is as long as any: both are set
    /// smaller than a list row's; the score is as on a list row.
    RowLabelValues labels = {
        .countX = -358, .countWidth = 170, .countFontSize = 38, .nameX = -48, .nameWidth = 420, .nameFontSize = 38};
    float nameHeight = 120;
    /// The note under the own score that the ranked score is the best recorded game's.
    Vector2 notePosition = {268, -50};
    Vector2 noteSize = {300, 40};
    int noteFontSize = 26;
    Color noteColor = Color::Hex(0xd4ccff);
    /// The name field: the box behind the name, its text, and the pencil button at its end.
    float fieldY = -704;
    float boxHeight = 104;
    Color boxColor = Color::Hex(0x10152f).WithAlpha(0.65f);
    int fieldFontSize = 44;
    Color fieldColor = Color::white();
    /// Longest name in characters: the server's longest, which the lists show.
    int characterLimit = 24;
    float editSize = 84;
    Color editFace = Color::Hex(0xF2A93B);
};

/// Waiting for the server, and failing to reach it.
struct LeaderboardLoadingValues {
    Color overlay = Color::Hex(0x0b0f24).WithAlpha(0.72f);
    float spinnerSize = 110;
    /// Degrees per second, clockwise.
    float spinnerSpeed = 320;
    /// The notice near the bottom of the table.
    const char* noConnection = "No connection";
    Vector2 noticeSize = {560, 92};
    float noticeY = -352;
    Color noticeColor = Color::Hex(0xC9424F).WithAlpha(0.96f);
    int noticeFontSize = 40;
};

struct LeaderboardValues {
    /// Bytes a reply from the leaderboard server may hold: three top lists of 50 with the
    /// longest names come to tens of kilobytes, so only a broken or hostile server reaches this.
    size_t maxReplyBytes = 4 << 20;
    LeaderboardOpenValues open;
    LeaderboardCardValues card;
    LeaderboardTabValues tabs;
    LeaderboardListValues list;
    LeaderboardOwnValues own;
    LeaderboardLoadingValues loading;
    /// The screen's timings and the name field's fit. The retries, the selected tab's growth and
    /// the refused name's notice keep the screen's own defaults.
    LeaderBoardSettings settings = {
        .timeloading = 3,
        .minTimeLoading = 0.6f,
        // The name box is as wide as the name and the pencil, within the card's inner width.
        .bonusEditPos = 66,
        .bonusRectView = 190,
        .minSizeEditText = 380,
        .maxSizeEditText = 900,
        .minEditButtonX = 140,
    };
};

}  // namespace tessera::scene
