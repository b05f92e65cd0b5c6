// The leaderboard screen: opening only over the game-over panel, the loading overlay's shortest
// and longest stay, the notice and the retries, the tabs, the name field, closing with the button
// or the back key, and replies that come after closing.
#include <functional>

#include "flow/fader_control.hpp"
#include "leaderboard/leader_board.hpp"
#include "leaderboard/leaderboard_screen_fixture.hpp"

namespace tessera::testing {
namespace {

using LeaderBoardTest = LeaderboardScreenTest;
using State = MainState::State;

TEST_F(LeaderBoardTest, OpensOnlyOverTheShownGameOverPanel) {
    // A refused opening must leave no trace: the screen stays hidden, the phase stays as it was,
    // and no request goes out.
    for (State state : {State::Ingame, State::Waiting, State::Exit}) {
        WalkTo(state);
        lb->OpenLoeaderBoard();
        EXPECT_FALSE(lb->gameObject->activeSelf()) << MainState::Name(state);
        EXPECT_EQ(MainState::state, state);
    }
    EXPECT_EQ(Sent(), 0);
    Open();
    EXPECT_EQ(MainState::state, State::LeaderBorad);
    EXPECT_TRUE(lb->gameObject->activeSelf());
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(lb->typeView, LeaderBoard::TypeView::today);
    EXPECT_EQ(lb->imgToday->sprite, lb->buttonSelect);
    EXPECT_FLOAT_EQ(lb->imgToday->transform()->localScale.x, 1.1f);
    EXPECT_EQ(lb->imgAlltime->sprite, lb->buttonUnSelect);
    EXPECT_EQ(Sent(), 1) << "one request for the lists";
}

// The reply comes at 0.2 s, but the overlay is still fully opaque at 0.95 s and starts to leave by
// 1.05 s, once the shortest time of 1 s is over. The fade itself takes `durationSwich` more, which
// is why `isLoading` turns false before the overlay is hidden.
TEST_F(LeaderBoardTest, AQuickReplyKeepsTheOverlayUpForTheShortestTime) {
    lb->minTimeLoading = 1;
    lb->timeloading = 2;
    Open();
    Run(0.2);
    table->APIGetTopCallSucceed(Reply(3));
    EXPECT_EQ(Row(0).nameTxt->text, "P1") << "the table fills at once";
    Run(0.75);
    EXPECT_TRUE(lb->isLoading);
    EXPECT_FLOAT_EQ(lb->cgFade->alpha, 1);
    Run(0.1);
    EXPECT_FALSE(lb->isLoading);
    Run(canvas->faderScript->durationSwich + 0.05);
    EXPECT_FALSE(OverlayShown());
}

// With a longest wait of 2 s the overlay is up at 1.95 s and on its way out at 2.05 s, reply or
// not. The reply at 3 s must fill the rows without bringing the loading state back.
TEST_F(LeaderBoardTest, ASlowReplyFindsTheOverlayGoneAndStillFillsTheTable) {
    lb->minTimeLoading = 1;
    lb->timeloading = 2;
    Open();
    Run(1.95);
    EXPECT_TRUE(lb->isLoading);
    Run(0.1);
    EXPECT_FALSE(lb->isLoading) << "the overlay leaves after the longest wait";
    Run(0.95);
    table->APIGetTopCallSucceed(Reply(4));
    EXPECT_EQ(Row(3).nameTxt->text, "P4");
    EXPECT_FALSE(lb->isLoading);
}

// The failure comes at 0.3 s, while the overlay must stay until 1 s. The notice is therefore
// absent at 0.9 s and up at 1.1 s, but the retry counts from the failure itself and goes out at
// 2.3 s.
TEST_F(LeaderBoardTest, AFailureShowsTheNoticeOnceTheOverlayIsGoneAndRetriesTwoSecondsLater) {
    lb->minTimeLoading = 1;
    Open();
    Run(0.3);
    table->APIGetTopCallFailed("no route");
    EXPECT_TRUE(Logged("k load dc data: no route"));
    Run(0.6);
    EXPECT_FALSE(NoticeShown()) << "not over the overlay";
    Run(0.2);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Sent(), 1);
    // Runs to 2.25 s, just short of the retry: 2.3 s is when it is due and 1.1 s have been played
    // already.
    Run(2.3 - 1.1 - 0.05);
    EXPECT_EQ(Sent(), 1);
    Run(0.1);
    EXPECT_EQ(Sent(), 2) << "the retry, two seconds after the failure";
    EXPECT_EQ(lb->timeRefress, 1);
    table->APIGetTopCallSucceed(Reply(2));
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Row(1).nameTxt->text, "P2");
}

// A reply that is not a record reaches the failure as its whole text; the log keeps a line of it.
TEST_F(LeaderBoardTest, AFailedReplysBodyIsLoggedAsAShortExcerpt) {
    Open();
    const std::string body = "<html>" + std::string(3 << 20, 'x');
    // Drops what opening the screen logged, so that the failure's own line is the only one
    // counted.
    TakeLog();
    table->APIGetTopCallFailed(body);
    const std::vector<std::string> lines = TakeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("k load dc data: <html>xxx")) << lines[0].substr(0, 80);
    // The excerpt ends with the size of the whole body, here 3145734 bytes: six for the tag and
    // three times 2 to the 20th for the rest.
    EXPECT_TRUE(lines[0].ends_with(".. (" + std::to_string(body.size()) + " bytes)")) << lines[0].substr(0, 80);
    EXPECT_LT(lines[0].size(), 300u);
}

// The failure's notice has to wait for the overlay, and the success arrives while it still waits.
// The run then goes well past the shortest loading time, when a notice that had not been called
// off would appear.
TEST_F(LeaderBoardTest, AFailureThenALateSuccessWhileLoadingShowsNoNotice) {
    lb->minTimeLoading = 1;
    Open();
    table->APIGetTopCallFailed("no route");
    Run(0.2);
    table->APIGetTopCallSucceed(Reply(2));
    Run(1.5);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(LeaderBoardTest, FiveRetriesAtMostInOneOpeningAndReopeningStartsAgain) {
    Open();
    // Eight failures are more than the retries allowed, so the last rounds show that nothing more
    // is sent. Each run is a little longer than the retry delay, so that a due retry is out before
    // the next failure.
    for (int failure = 0; failure < 8; ++failure) {
        table->APIGetTopCallFailed("down");
        Run(lb->timeDelayRefressData + 0.1);
    }
    EXPECT_EQ(lb->timeRefress, 5);
    // The opening's own request and five retries.
    EXPECT_EQ(Sent(), 6);
    lb->CloseLeaderBorad();
    Run(1);
    Open();
    EXPECT_EQ(lb->timeRefress, 0);
    table->APIGetTopCallFailed("down");
    Run(lb->timeDelayRefressData + 0.1);
    // The six from before, the new opening's request and its first retry.
    EXPECT_EQ(Sent(), 8);
}

// Through the real client against a port that refuses every connection: each request fails at
// once, and the screen's retries are all there is. The seed the game asked for at its start is
// refused with the rest, so that nothing is left waiting on a server that never answers.
TEST_F(LeaderBoardTest, WithNoServerSixRequestsAreMadeInOneOpeningAndNoMore) {
    ServerRefuses();
    // Requests are counted by the line each failure logs, since here the failures come from the
    // real client and not from calls made by the test.
    auto failures = [this] {
        return std::count_if(logged.begin(), logged.end(),
                             [](const std::string& l) { return l.rfind("k load dc data: ", 0) == 0; });
    };
    // Each frame after the refusals in flight have come back, as a busy machine may be slow to say.
    auto play = [this](double seconds) {
        // One step is a sixtieth of a second, so this plays the given time whatever the machine's
        // speed.
        for (int i = 0; i < int(seconds * 60); ++i) {
            engine::net::HttpClient::AwaitReplies();
            Step();
        }
    };
    Open();
    // Eight rounds, each longer than the retry delay, give more time than six requests need, so a
    // seventh would be seen.
    for (int round = 0; round < 8; ++round) play(lb->timeDelayRefressData + 0.5);
    EXPECT_EQ(failures(), 6);
    EXPECT_EQ(lb->timeRefress, 5);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(MainState::state, State::LeaderBorad);
    lb->CloseLeaderBorad();
    play(1);
    Open();
    play(lb->timeDelayRefressData + 0.5);
    EXPECT_EQ(failures(), 8) << "a new opening has its own retries";
}

// A reply that comes late is still worth keeping, so the hidden table and the cache are filled
// from it. A late failure must not set off a retry or a notice; three seconds are run because a
// retry would be due after two.
TEST_F(LeaderBoardTest, RepliesAfterClosingFillTheTableButStartNoRetry) {
    Open();
    lb->CloseLeaderBorad();
    Run(1);
    ASSERT_FALSE(lb->gameObject->activeSelf());
    table->APIGetTopCallFailed("down");
    Run(3);
    EXPECT_EQ(Sent(), 1);
    EXPECT_FALSE(NoticeShown());
    table->APIGetTopCallSucceed(Reply(3));
    EXPECT_EQ(Row(2).nameTxt->text, "P3");
    EXPECT_TRUE(ServerCommunication::Instance()->GetLeaderBoardFromCached());
}

// The reply holds three entries for today, two for the week and one for all time, so the count of
// filled rows tells which list is shown.
TEST_F(LeaderBoardTest, TabsSwitchTheListAndTheOwnPositionSilentlyWhenAlreadyChosen) {
    Open();
    table->APIGetTopCallSucceed(Reply(3, 2, 1));
    lb->viewPortRect->anchoredPosition.y = 300;
    // Reading the sounds also empties them, as `TakeLog` does for the log, so from here on only
    // what the tabs cause is seen.
    Sounds();
    TakeLog();
    lb->SelectToday();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(TakeLog().empty());
    LeaderBoard* screen = lb;
    const struct {
        std::function<void()> select;
        LeaderBoard::TypeView view;
        const char* line;
        const char* position;
        size_t entries;
    } tabs[] = {{[screen] { screen->SelectThisWeek(); }, LeaderBoard::TypeView::thisweek, "view this week", "40", 2},
                {[screen] { screen->SelectAllTime(); }, LeaderBoard::TypeView::alltime, "view all time", "98.765", 1},
                {[screen] { screen->SelectToday(); }, LeaderBoard::TypeView::today, "view today", "12.000", 3}};
    // Today is chosen at the start and comes last here, so the first choice of each tab is a real
    // change. The second choice of the same tab must then stay silent.
    for (const auto& tab : tabs) {
        tab.select();
        EXPECT_EQ(lb->typeView, tab.view);
        EXPECT_EQ(TakeLog(), std::vector<std::string>{tab.line});
        EXPECT_EQ(Sounds(), std::vector<TypeAudio>{TypeAudio::SoundClick}) << tab.line;
        EXPECT_EQ(mine->countTxt->text, tab.position);
        // The last entry's row is filled and the one after it empty, so rows left over from a
        // longer list would be caught.
        EXPECT_NE(Row(tab.entries - 1).nameTxt->text, "") << tab.line;
        EXPECT_EQ(Row(tab.entries).nameTxt->text, "") << tab.line;
        tab.select();
        EXPECT_TRUE(Sounds().empty()) << "again: " << tab.line;
    }
    EXPECT_EQ(lb->imgThisWeek->sprite, lb->buttonUnSelect);
    EXPECT_EQ(lb->imgToday->sprite, lb->buttonSelect);
    EXPECT_FLOAT_EQ(lb->imgAlltime->transform()->localScale.x, 1);
    EXPECT_EQ(lb->viewPortRect->anchoredPosition.y, 300) << "the scroll stays where it was";
    EXPECT_EQ(Sent(), 1) << "switching reads the reply again without asking";
}

// The position is moved before closing, so only the second opening can have put it back. Switching
// tabs, in contrast, leaves it alone.
TEST_F(LeaderBoardTest, OpeningScrollsBackToTheTop) {
    Open();
    lb->viewPortRect->anchoredPosition.y = 700;
    lb->CloseLeaderBorad();
    Run(1);
    Open();
    EXPECT_EQ(lb->viewPortRect->anchoredPosition.y, lb->defaultViewPortY);
}

// The key is pressed at 0.5 s, within the shortest loading time of 1 s, and does nothing; just
// after 1.1 s it closes the screen.
TEST_F(LeaderBoardTest, TheBackKeyClosesOnceLoadingHasLastedItsShortestTime) {
    lb->minTimeLoading = 1;
    Open();
    Run(0.5);
    Input::BackKey();
    Step();
    EXPECT_EQ(MainState::state, State::LeaderBorad) << "held during the shortest loading time";
    EXPECT_TRUE(lb->gameObject->activeSelf());
    Run(0.6);
    Input::BackKey();
    Step();
    EXPECT_EQ(MainState::state, State::GameOver);
    Run(0.5);
    EXPECT_FALSE(lb->gameObject->activeSelf());
    // The game-over panel lies underneath and listens for the same key, so one press must not be
    // taken by both: that would start a new game.
    EXPECT_FALSE(lost->pressed) << "the game-over panel's back key did not also try again";
    EXPECT_EQ(newGames, 0);
    // Closing fades the whole screen out, so its opacity has to be put back or the next opening
    // would be invisible.
    EXPECT_EQ(lb->cg->alpha, 1) << "ready for the next opening";
}

// A reply at 0.2 s does not free the key early. At 0.3 s the overlay is held for its shortest time
// and the press is ignored; a second later it has gone and the press closes the screen.
TEST_F(LeaderBoardTest, TheBackKeyClosesAtOnceWhenTheListsCameQuickly) {
    lb->minTimeLoading = 1;
    Open();
    Run(0.2);
    table->APIGetTopCallSucceed(Reply(3));
    Run(0.1);
    Input::BackKey();
    Step();
    EXPECT_EQ(MainState::state, State::LeaderBorad) << "the overlay is still up";
    Run(1);
    Input::BackKey();
    Step();
    EXPECT_EQ(MainState::state, State::GameOver);
}

TEST_F(LeaderBoardTest, ClosingStopsTheRetriesAndHidesTheNotice) {
    // With no shortest loading time the notice can come up within the 0.2 s run below.
    lb->minTimeLoading = 0;
    Open();
    table->APIGetTopCallFailed("down");
    Run(0.2);
    ASSERT_TRUE(NoticeShown());
    Sounds();
    lb->CloseLeaderBorad();
    EXPECT_EQ(Sounds(), std::vector<TypeAudio>{TypeAudio::SoundClick});
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(MainState::state, State::GameOver);
    lb->CloseLeaderBorad();
    EXPECT_TRUE(Sounds().empty()) << "a second close while fading out does nothing";
    // Longer than the two-second retry delay, so a retry that survived the closing would have been
    // sent by now.
    Run(3);
    EXPECT_EQ(Sent(), 1);
}

// Blank covers tabs and the wide ideographic space as well as plain spaces. The field goes back to
// the current name, or to the fallback name when the current one is itself empty or blank.
TEST_F(LeaderBoardTest, ABlankNameSendsNothingAndPutsTheCurrentNameBack) {
    const struct {
        const char* current;
        const char* restored;
    } cases[] = {{"Mai", "Mai"}, {"", LeaderBoard::kFallbackName}, {"  ", LeaderBoard::kFallbackName}};
    for (const auto& c : cases) {
        Open();
        ResponseGetTop r = Reply(3);
        r.myScore->name = c.current;
        table->APIGetTopCallSucceed(r);
        // Counted anew for each case, because every opening sends a request of its own.
        const int sent = Sent();
        lb->userEditName->SetTextWithoutNotify(" \t \u3000");
        lb->OnNameChange();
        EXPECT_EQ(Sent(), sent) << c.current;
        EXPECT_EQ(lb->userEditName->text, c.restored);
        EXPECT_TRUE(lb->editIcon->activeSelf());
        lb->CloseLeaderBorad();
        Run(1);
    }
}

TEST_F(LeaderBoardTest, ARenameSendsTheTrimmedNameAndOnSuccessPatchesTheCacheAndFetchesAgain) {
    Open();
    table->APIGetTopCallSucceed(Reply(3));
    lb->OnNameEdit();
    EXPECT_FALSE(lb->editIcon->activeSelf()) << "the pencil hides while typing";
    lb->userEditName->SetTextWithoutNotify("  Lan  ");
    lb->OnNameChange();
    EXPECT_EQ(lb->userEditName->text, "Lan");
    EXPECT_TRUE(lb->editIcon->activeSelf());
    // The lists' request from the opening, then the rename.
    EXPECT_EQ(Sent(), 2);
    // Put up by hand, so that the success has a notice to take down.
    lb->noInternetObj->SetActive(true);
    lb->APIUpdateNameCallSucceed(ResponseUpdateName{});
    EXPECT_FALSE(NoticeShown());
    // The cache has the new name before the second request for the lists is answered, so an
    // opening in between would not show the old one.
    EXPECT_EQ(ServerCommunication::Instance()->GetLeaderBoardFromCached()->myScore->name, "Lan");
    EXPECT_EQ(Sent(), 3) << "the lists again, for the new name";
}

// The notice of a failed rename leaves by itself, between 2.4 and 2.6 s after the failure. The
// typed name is dropped both ways: the field shows the old one again and the cache was never
// changed.
TEST_F(LeaderBoardTest, AFailedRenameFlashesTheNoticeAndPutsTheNameBack) {
    lb->minTimeLoading = 0;
    Open();
    table->APIGetTopCallSucceed(Reply(3));
    Run(0.1);
    lb->userEditName->SetTextWithoutNotify("Lan");
    lb->OnNameChange();
    lb->APIUpdateNameCallFailed("offline");
    EXPECT_TRUE(Logged("update name k co internet"));
    EXPECT_EQ(lb->userEditName->text, "Mai");
    EXPECT_TRUE(NoticeShown());
    Run(2.4);
    EXPECT_TRUE(NoticeShown());
    Run(0.2);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(ServerCommunication::Instance()->GetLeaderBoardFromCached()->myScore->name, "Mai");
}

// A rename the server refused (too many requests, a server fault) fails as any failure does, but
// the log tells it from a lost connection.
TEST_F(LeaderBoardTest, ARefusedRenameFailsButIsNotLoggedAsNoConnection) {
    const struct {
        const char* failure;
        const char* logged;
    } cases[] = {
        {"HTTP/1.1 429", "update name refused: HTTP/1.1 429"},
        {"HTTP/1.1 503", "update name refused: HTTP/1.1 503"},
        {"Connection timed out after 4001 milliseconds", "update name k co internet"},
    };
    lb->minTimeLoading = 0;
    Open();
    table->APIGetTopCallSucceed(Reply(3));
    for (const auto& c : cases) {
        // Long enough for the notice of the case before to go, so the one checked below belongs to
        // this failure.
        Run(3);
        TakeLog();
        lb->userEditName->SetTextWithoutNotify("Lan");
        lb->OnNameChange();
        lb->APIUpdateNameCallFailed(c.failure);
        const std::vector<std::string> lines = TakeLog();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end()) << c.failure;
        // A refusal must also not carry the lost connection's line, which would make the two look
        // alike in the log.
        if (ServerCommunication::IsRefusal(c.failure)) {
            EXPECT_EQ(std::find(lines.begin(), lines.end(), "update name k co internet"), lines.end()) << c.failure;
        }
        EXPECT_TRUE(NoticeShown()) << c.failure;
        EXPECT_EQ(lb->userEditName->text, "Mai") << c.failure;
    }
}

TEST_F(LeaderBoardTest, ThePencilFollowsTheNameAndTheBoxGrowsWithinItsBounds) {
    Open();
    const struct {
        const char* name;
    } names[] = {{""}, {"Li"}, {"Nguyễn Thị Minh Khai"}, {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}};
    for (const auto& c : names) {
        lb->UpdateTextForInput(c.name);
        // The width the name is set at: a long one shrinks so that box and pencil stay on the card.
        const float width = lb->userEditName->textComponent->fittedWidth();
        // The pencil moves right by half the name's width, but never left of `minEditButtonX`,
        // which is where short names leave it.
        EXPECT_FLOAT_EQ(
            lb->editRect->anchoredPosition.x,
            std::max(lb->minEditButtonX, lb->bonusEditPos + lb->textInputRect->anchoredPosition.x + width / 2))
            << c.name;
        // The box follows the full width plus half the pencil's size and a margin, held between
        // its smallest and largest size.
        EXPECT_FLOAT_EQ(lb->rectViewRect->sizeDelta.x,
                        std::clamp(width + lb->bonusRectView + lb->editRect->sizeDelta.x / 2, lb->minSizeEditText,
                                   lb->maxSizeEditText))
            << c.name;
    }
    // The two ends are checked with plain values too, since the loop above repeats the formula: an
    // empty name gives both minimums.
    lb->UpdateTextForInput("");
    EXPECT_FLOAT_EQ(lb->editRect->anchoredPosition.x, lb->minEditButtonX);
    EXPECT_FLOAT_EQ(lb->rectViewRect->sizeDelta.x, lb->minSizeEditText);
    lb->UpdateTextForInput("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_LE(lb->rectViewRect->sizeDelta.x, lb->maxSizeEditText);
    EXPECT_GE(lb->rectViewRect->sizeDelta.x, lb->maxSizeEditText - 2) << "shrunk just enough to fill the widest box";
}

TEST_F(LeaderBoardTest, TheDumpShowsTheScreenWhileItIsUp) {
    EXPECT_EQ(StateDump::Build()["panels"]["leaderboard"], false);
    Open();
    EXPECT_EQ(StateDump::Build()["panels"]["leaderboard"], true);
    lb->CloseLeaderBorad();
    // Closing fades out first, so the dump is read after the screen has had time to go.
    Run(1);
    EXPECT_EQ(StateDump::Build()["panels"]["leaderboard"], false);
}

}  // namespace
}  // namespace tessera::testing
