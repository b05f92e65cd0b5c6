// The first-run tutorial on the real board, tray and drag pipeline: the three boards, the deals,
// the stricter drop rule, the finger loop held and resumed, and the switch to normal play.
#include "board/game_define.hpp"
#include "board/settings.hpp"
#include "flow/game_start.hpp"
#include "flow/tutorial.hpp"
#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

// Seconds from a solved board to the next one, in frames, and one more for the step that lays it out.
constexpr int kBoardDelayFrames = 85;

// The three scripted boards, row 0 first.
const std::vector<std::string> kBoard1 = {"..515...", "..515...", "..222...", "........",
                                          "..222...", "..555...", "..333...", "..222..."};
const std::vector<std::string> kBoard2 = {"........", "........", "........", "44.44555",
                                          "44.44222", "44.44555", "........", "........"};
const std::vector<std::string> kBoard3 = {"...55...", "...22...", "...22...", "555..155",
                                          "555..155", "...33...", "...55...", "...55..."};
const std::vector<std::string> kEmptyBoard(8, "........");

class TutorialTest : public TrayTest {
protected:
    /// The tray's recorded flow, with the drag pipeline's calls into the tutorial passed on to it.
    class TutorialFlow : public RecordedFlow {
    public:
        explicit TutorialFlow(TutorialTest& test) : RecordedFlow(test), test_(test) {}
        void TutorialStopFinger() override { test_.tutorial->StopFinger(); }
        void TutorialStartFinger() override { test_.tutorial->StartFinger(); }
        void TutorialNext() override { test_.tutorial->Next(); }

    private:
        TutorialTest& test_;
    };

    void SetUp() override {
        TrayTest::SetUp();
        {
            SceneBuild build(scene);
            tutorial = scene.CreateObject("Tutorial")->AddComponent<Tutorial>();
            tutorial->finger = scene.CreateObject("Finger");
            tutorial->finger->AddComponent<SpriteRenderer>();
            tutorial->durationMoveShort = 0.25f;
            tutorial->durationHold = 0.1f;
            tutorial->durationScale = 0.15f;
            tutorial->durationMoveUp = 0.9f;
            tutorial->durationMoveDown = 0.5f;
            tutorial->durationRest = 0.3f;
            registry->tutorial = tutorial;
        }
        registry->gameFlow = &tutorialFlow;
        registry->startSteps = &GameStart::Shared();
        MainCanvas::Main()->startSteps = &GameStart::Shared();
        MainState::typePlay = MainState::TypePlay::Tutorial;
        tutorial->Preload();
    }

    const NextViewer& Slot(int k) const { return *tray->listView[static_cast<size_t>(k)]; }
    bool FingerShown() const { return tutorial->finger->activeSelf(); }
    Vector2 FingerAt() const { return tutorial->finger->transform->position().xy(); }
    void ExpectOnlyMiddleSlot(Types type, int turns) {
        EXPECT_EQ(Slot(0).state, NextViewer::State::Null);
        EXPECT_EQ(Slot(1).state, NextViewer::State::Show);
        EXPECT_EQ(Slot(1).myType, type);
        EXPECT_EQ(Slot(1).rotateTime, turns);
        EXPECT_EQ(Slot(2).state, NextViewer::State::Null);
    }
    // Solves board 1 and board 2 and waits for board 3.
    void SolveFirstTwoBoards() {
        tutorial->Show();
        Move(1, 3, 2);
        Steps(kBoardDelayFrames);
        Move(1, 5, 2);
        Steps(kBoardDelayFrames);
    }

    Tutorial* tutorial = nullptr;
    TutorialFlow tutorialFlow{*this};
};

TEST_F(TutorialTest, TheFirstStartLaysOutTheFirstBoardWithoutCountingTheTutorialDone) {
    MainState::typePlay = MainState::TypePlay::Normal;
    ASSERT_FALSE(PlayerPrefs::HasKey("timeplay"));
    MainCanvas::Main()->Preload();
    EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Tutorial);
    EXPECT_EQ(PlayerPrefs::GetInt("timeplay", 0), 0);
    EXPECT_EQ(Picture(), kBoard1);
    ExpectOnlyMiddleSlot(Types::I1, 0);
    EXPECT_TRUE(FingerShown());
}

TEST_F(TutorialTest, ThreeBoardsEachClearedByTheirOneMoveThenANormalGame) {
    tutorial->Show();
    EXPECT_EQ(Picture(), kBoard1);
    ExpectOnlyMiddleSlot(Types::I1, 0);
    EXPECT_TRUE(FingerShown());

    Move(1, 3, 2);
    EXPECT_EQ(tutorial->state, Tutorial::State::Step2);
    Steps(kBoardDelayFrames);
    EXPECT_EQ(Picture(), kBoard2);
    ExpectOnlyMiddleSlot(Types::I1, 1);
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Tutorial);

    Move(1, 5, 2);
    EXPECT_EQ(tutorial->state, Tutorial::State::Step3);
    EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Normal);
    EXPECT_EQ(PlayerPrefs::GetInt("timeplay", 0), 0) << "done only when the third board opens";
    Steps(kBoardDelayFrames);
    EXPECT_EQ(PlayerPrefs::GetInt("timeplay", 0), 1);
    EXPECT_EQ(Picture(), kBoard3);
    ExpectOnlyMiddleSlot(Types::O1, 0);
    EXPECT_FALSE(FingerShown());

    Move(1, 3, 3);
    Steps(60);
    EXPECT_EQ(Picture(), kEmptyBoard);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Slot(k).state, NextViewer::State::Show) << "slot " << k;
    EXPECT_EQ(tray->count, 1);
}

TEST_F(TutorialTest, ABoardOpensOnlyOnceTheLastOneHasCleared) {
    tutorial->Show();
    Move(1, 3, 2);
    Steps(kBoardDelayFrames - 2);
    EXPECT_EQ(Picture(), kEmptyBoard);
    EXPECT_EQ(Slot(1).state, NextViewer::State::Null);
    Steps(2);
    EXPECT_EQ(Picture(), kBoard2);
}

TEST_F(TutorialTest, AMoveThatFitsButLeavesAGapIsRefusedAndTheFingerComesBack) {
    tutorial->Show();
    // Row 0, columns 5 to 7: free cells, but no row or column of the board is completed.
    for (auto [row, col] : std::vector<std::pair<int, int>>{{0, 5}, {3, 3}, {6, 5}}) {
        Move(1, row, col);
        Steps(40);
        EXPECT_EQ(Picture(), kBoard1) << "drop at " << row << ", " << col;
        ExpectOnlyMiddleSlot(Types::I1, 0);
        EXPECT_TRUE(FingerShown());
        EXPECT_EQ(tutorial->state, Tutorial::State::Step1);
    }
}

TEST_F(TutorialTest, ThirdBoardStartsTheScoreAndTheStoredBestFromZero) {
    Settings::SetBest(500);
    display->Reset();
    SolveFirstTwoBoards();
    EXPECT_EQ(display->scoreInt, 0);
    EXPECT_EQ(display->bestInt, 0);
    EXPECT_EQ(display->lastBest, 0);
    EXPECT_EQ(Settings::GetBest(), 0);
    EXPECT_EQ(display->bestTxt->text, "0");

    Move(1, 3, 3);
    Steps(120);
    // Four lines and four blocks: only this move counts.
    EXPECT_EQ(display->scoreInt, GameDefine::GetScore(4) + 4);
    EXPECT_EQ(Settings::GetBest(), display->scoreInt);
}

TEST_F(TutorialTest, PickingThePieceUpHoldsTheFingerWhereItIsAndARefusalLetsItCarryOn) {
    tutorial->Show();
    // Into the drag from the tray to the gap: 0.25 + 0.1 + 0.15 + 0.1 s, then a third of 0.9 s.
    Steps(54);
    const Vector2 held = FingerAt();
    const Vector2 start = Slot(1).Position();
    ASSERT_GT(held.y, start.y + 0.5f);
    ASSERT_LT(held.y, 2.5f);

    NextViewer* slot = tray->listView[1];
    PointerDown(slot->Position());
    slot->OnMouseDown();
    EXPECT_FALSE(FingerShown());
    Steps(30);
    PointerMove(drag->PointerFor(0, 5));
    Step();
    PointerUp();
    Step();
    EXPECT_TRUE(FingerShown());
    // Half a second of holding the piece moved it nowhere; at most the release's frame counts.
    EXPECT_GE(FingerAt().y, held.y);
    EXPECT_NEAR(FingerAt().y, held.y, 0.12f);

    // The loop carries on up toward the gap rather than starting over at the tray.
    Steps(3);
    EXPECT_GT(FingerAt().y, held.y);
    EXPECT_EQ(tutorial->finger->transform->localScale, tutorial->smallScale);
}

TEST_F(TutorialTest, TheFingerLoopsFromTheTrayToTheGapAndBack) {
    tutorial->Show();
    const Vector2 start = Slot(1).Position();
    const Vector2 gap = {3, 3};
    const Vector2 approach = start + Vector2{0.5f, -0.5f};
    struct Moment {
        int frame;
        Vector2 at;
        Vector3 scale;
    };
    // Mid-phase moments of one 2.55 s cycle (153 frames) and of the next.
    const Moment moments[] = {
        {18, start, tutorial->normalScale},                // the hold after the approach
        {33, start, tutorial->smallScale},                 // the hold after the press
        {63, (start + gap) * 0.5f, tutorial->smallScale},  // halfway up to the gap
        {102, gap, tutorial->normalScale},                 // the hold after the release
        {144, approach, tutorial->normalScale},            // the rest before the next approach
        {153 + 33, start, tutorial->smallScale},           // the next cycle's press
    };
    int frame = 0;
    for (const Moment& m : moments) {
        Steps(m.frame - frame);
        frame = m.frame;
        EXPECT_NEAR((FingerAt() - m.at).Magnitude(), 0, 0.15f) << "frame " << m.frame;
        EXPECT_NEAR(tutorial->finger->transform->localScale.x, m.scale.x, 0.02f) << "frame " << m.frame;
    }
}

TEST_F(TutorialTest, NoFingerOnTheThirdBoardAndNoneComesBackOnARefusal) {
    SolveFirstTwoBoards();
    EXPECT_FALSE(FingerShown());
    Move(1, 0, 3);
    Steps(40);
    EXPECT_EQ(Picture(), kBoard3);
    EXPECT_FALSE(FingerShown());
}

TEST_F(TutorialTest, ANewGameBeforeTheThirdBoardOpensKeepsItOffTheNewBoard) {
    tutorial->Show();
    Move(1, 3, 2);
    Steps(kBoardDelayFrames);
    Move(1, 5, 2);
    Steps(30);
    tutorial->Abandon();
    Steps(kBoardDelayFrames);
    EXPECT_EQ(Picture(), kEmptyBoard);
    EXPECT_EQ(Slot(1).state, NextViewer::State::Null);
    EXPECT_FALSE(FingerShown());
}

}  // namespace
}  // namespace tessera::testing
