// The leaderboard screen, opened over the game-over panel: three tabs (today, this week, all
// time), the table, the player's own row and name field, a loading overlay while the lists are
// fetched, and a no-connection notice with a few retries when the server cannot be reached. Its
// labels take the device's language once, at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/leaderboard_records.hpp"
#include "game/screen_panel.hpp"
#include "leaderboard/leaderboard_settings.hpp"
#include "leaderboard/leaderboard_texts.hpp"
#include "platform/engine.hpp"

namespace tessera {

class AddUser;

/// Its timings and the name field's fit are the `LeaderBoardSettings` it inherits. Opening, the
/// tabs and closing are in leader_board.cpp; the loading overlay and the retries, the name field
/// and the languages each have a file of their own.
class LeaderBoard : public Component, public ScreenPanel, public LeaderBoardSettings {
public:
    /// The list shown.
    enum class TypeView { today = 0, thisweek = 1, alltime = 2 };

    /// The table.
    AddUser* au = nullptr;
    /// The whole panel, faded out on closing.
    CanvasGroup* cg = nullptr;
    /// The scrolled content of the list, and its anchored y at the top of the list.
    RectTransform* viewPortRect = nullptr;
    float defaultViewPortY = 0;

    /// Tab backgrounds, selected and not.
    std::shared_ptr<Sprite> buttonSelect;
    std::shared_ptr<Sprite> buttonUnSelect;
    /// The three tabs.
    Image* imgToday = nullptr;
    Image* imgThisWeek = nullptr;
    Image* imgAlltime = nullptr;
    /// The list selected.
    TypeView typeView = TypeView::today;

    /// The loading overlay over the list, and its group, faded out when loading ends.
    GameObject* fadePanel = nullptr;
    CanvasGroup* cgFade = nullptr;
    /// The no-connection notice.
    GameObject* noInternetObj = nullptr;
    /// The loading overlay is up, and for how many seconds it has been.
    bool isLoading = false;
    float currentTimeLoading = 0;
    /// Retries made since opening.
    int32_t timeRefress = 0;
    /// The loading routine and the retry routine.
    Coroutine IEDelayStart;
    Coroutine refressData;

    /// The player's name field.
    InputField* userEditName = nullptr;
    /// The pencil beside the name, the edit button, the name field's text area and the box
    /// behind the name.
    GameObject* editIcon = nullptr;
    RectTransform* editRect = nullptr;
    RectTransform* textInputRect = nullptr;
    RectTransform* rectViewRect = nullptr;

    /// The labels that take the language, and the rectangles that some languages adjust.
    Text* todayText = nullptr;
    Text* thisWeekText = nullptr;
    Text* allTimeText = nullptr;
    RectTransform* todayRect = nullptr;
    RectTransform* thisWeekRect = nullptr;
    RectTransform* allTimeRect = nullptr;
    Text* scoreLabelText = nullptr;
    Text* rankLabelText = nullptr;
    RectTransform* scoreLabelRect = nullptr;
    /// Takes the language from the flags below (the first set one wins) instead of the device.
    bool testLanguage = false;
    bool testVN = false, testJapan = false, TestKorea = false, testPotugual = false, testSpanish = false,
         testGerman = false, testRusia = false, testIndo = false, testChina = false, testChinaSimply = false,
         testChinaTradition = false, testFrance = false, testThai = false, testTurkey = false, testItalia = false,
         testHebrew = false, testArap = false;

    /// The name put back when the player clears theirs and the last reply had none.
    static constexpr const char* kFallbackName = "Thanos";

    /// Start-up: makes the table and sets the labels for the device's language.
    void Preload() override;
    /// Hides the screen.
    void Reset() override { SetActive(false); }
    void SetActive(bool isActive);
    /// Opens the screen over the game-over panel; only in `GameOver`.
    void OpenLoeaderBoard();
    void ResetScrollBar();
    /// The tabs; the tab already selected does nothing.
    void SelectToday() { Select(TypeView::today); }
    void SelectThisWeek() { Select(TypeView::thisweek); }
    void SelectAllTime() { Select(TypeView::alltime); }
    /// The close button and the back key.
    void CloseLeaderBorad();
    /// Closes the screen with the back key once loading allows it.
    void Update() override;
    /// Its Update answers the back key only; the loading and the panel move in routines.
    bool Animating() const override { return false; }

    Routine DelayStart();
    Routine CloseLoading(float timeWait);
    /// A reply came: the overlay goes now, or once it has been up for `minTimeLoading`.
    void CloseLoadingNow();
    /// A fetch failed: the notice once the overlay is gone, and a retry (an open screen only).
    void LoadFailData();
    Routine ShowNointernet();
    Routine StartCheckInternet();
    /// Stops the retries and hides the notice.
    void StopCheckData();

    /// The name field is being edited, and its editing ended.
    void OnNameEdit();
    void OnNameChange();
    /// Shows or hides the pencil and fits the edit button and the box to the name.
    void UpdateUiEditButtonBoundName(bool setActiveEditIcon);
    void UpdatePlayerName(std::string newName);
    /// Puts `newName` into the name field, with the pencil shown.
    void UpdateTextForInput(std::string newName);
    void APIUpdateNameCallSucceed(std::optional<ResponseUpdateName> rs);
    void APIUpdateNameCallFailed(std::string errorMessage);
    /// Shows the notice for `timeDelay` seconds.
    Routine EnableAndDisableDelay(float timeDelay);

    /// Chooses the translation (test flags or the device's language) and applies it.
    void SetLanguage();
    /// Sets the labels of `translation` and its changes to their layout.
    void ApplyTranslation(Translation translation);
    void SetLanguageVN() { ApplyTranslation(Translation::Vietnamese); }
    void SetLanguageJapan() { ApplyTranslation(Translation::Japanese); }
    void SetLanguageKorea() { ApplyTranslation(Translation::Korean); }
    void SetLanguagePortuguese() { ApplyTranslation(Translation::Portuguese); }
    void SetLanguageSpanish() { ApplyTranslation(Translation::Spanish); }
    void SetLanguageGerman() { ApplyTranslation(Translation::German); }
    void SetLanguageRusia() { ApplyTranslation(Translation::Russian); }
    void SetLanguageIndo() { ApplyTranslation(Translation::Indonesian); }
    void SetLanguageChinaSimply() { ApplyTranslation(Translation::ChineseSimplified); }
    void SetLanguageChinaTraidition() { ApplyTranslation(Translation::ChineseTraditional); }
    void SetLanguageFrance() { ApplyTranslation(Translation::French); }
    void SetLanguageThai() { ApplyTranslation(Translation::Thai); }
    void SetLanguageTurky() { ApplyTranslation(Translation::Turkish); }
    void SetLanguageItaly() { ApplyTranslation(Translation::Italian); }
    void SetLanguageHebrew() { ApplyTranslation(Translation::Hebrew); }
    void SetLanguageArap() { ApplyTranslation(Translation::Arabic); }
    void SetLanguageHindi() { ApplyTranslation(Translation::Hindi); }

private:
    bool Shown() const { return gameObject->activeInHierarchy(); }
    void Select(TypeView view);
    void ShowTabs();
    void FadeOutLoading();
    static void FadeOut(CanvasGroup* group);

    // The notice waiting for the overlay to go, and the name last sent to the server.
    Coroutine showNotice_;
    std::string renamedTo_;
};

}  // namespace tessera
