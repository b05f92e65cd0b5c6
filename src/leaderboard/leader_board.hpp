// The leaderboard screen, opened over the game-over panel: three tabs (today, this week, all
// time), the table, the player's own row and name field, a loading overlay while the lists are
// fetched, and a no-connection notice with a few retries when the server cannot be reached. Its
// labels take the device's language once, at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "leaderboard/leaderboard_records.hpp"
#include "game/screen_panel.hpp"
#include "leaderboard/leaderboard_texts.hpp"
#include "platform/engine.hpp"

namespace tessera {

class AddUser;

class LeaderBoard : public Component, public ScreenPanel {
public:
    /// The list shown.
    enum class TypeView { today = 0, thisweek = 1, alltime = 2 };

    /// The table.
    AddUser* au = nullptr;
    /// Tab backgrounds, selected and not.
    std::shared_ptr<Sprite> buttonSelect;
    std::shared_ptr<Sprite> buttonUnSelect;
    /// The three tabs.
    Image* imgToday = nullptr;
    Image* imgThisWeek = nullptr;
    Image* imgAlltime = nullptr;
    /// The loading overlay over the list, and its group, faded out when loading ends.
    GameObject* fadePanel = nullptr;
    CanvasGroup* cgFade = nullptr;
    /// Seconds the overlay stays up at most while waiting, and at least.
    float timeloading = 3;
    float minTimeLoading = 0.6f;
    /// The player's name field.
    InputField* userEditName = nullptr;
    /// The no-connection notice.
    GameObject* noInternetObj = nullptr;
    /// The scrolled content of the list, and its anchored y at the top of the list.
    RectTransform* viewPortRect = nullptr;
    float defaultViewPortY = 0;
    /// The pencil beside the name, the edit button, the name field's text area and the box
    /// behind the name.
    GameObject* editIcon = nullptr;
    RectTransform* editRect = nullptr;
    RectTransform* textInputRect = nullptr;
    RectTransform* rectViewRect = nullptr;
    /// Canvas units from the name's end to the edit button's centre, and added to the box's width.
    float bonusEditPos = 0;
    float bonusRectView = 0;
    /// Bounds of the box's width, and the edit button's leftmost x, in canvas units.
    float minSizeEditText = 0;
    float maxSizeEditText = 10000;
    float minEditButtonX = 0;
    /// The whole panel, faded out on closing.
    CanvasGroup* cg = nullptr;
    /// Seconds before each retry after a failed fetch; 2.
    float timeDelayRefressData = 2;
    /// Most retries in one opening; 5.
    int32_t maxTimerefress = 5;

    /// The list selected.
    TypeView typeView = TypeView::today;
    /// The loading overlay is up, and for how many seconds it has been.
    bool isLoading = false;
    float currentTimeLoading = 0;
    /// Retries made since opening.
    int32_t timeRefress = 0;
    /// The loading routine and the retry routine.
    Coroutine IEDelayStart;
    Coroutine refressData;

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

    /// Start-up: makes the table and sets the labels for the device's language.
    void Preload() override;
    /// Hides the screen.
    void Reset() override { SetActive(false); }
    /// Opens the screen over the game-over panel; only in `GameOver`.
    void OpenLoeaderBoard();
    /// The tabs; the tab already selected does nothing.
    void SelectToday() { Select(TypeView::today); }
    void SelectThisWeek() { Select(TypeView::thisweek); }
    void SelectAllTime() { Select(TypeView::alltime); }
    /// The close button and the back key.
    void CloseLeaderBorad();
    /// The name field is being edited, and its editing ended.
    void OnNameEdit();
    void OnNameChange();

    void SetActive(bool isActive);
    void ResetScrollBar();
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
    /// Shows or hides the pencil and fits the edit button and the box to the name.
    void UpdateUiEditButtonBoundName(bool setActiveEditIcon);
    void UpdatePlayerName(std::string newName);
    /// Puts `newName` into the name field, with the pencil shown.
    void UpdateTextForInput(std::string newName);
    void APIUpdateNameCallSucceed(std::optional<ResponseUpdateName> rs);
    void APIUpdateNameCallFailed(std::string errorMessage);
    /// Shows the notice for `timeDelay` seconds.
    Routine EnableAndDisableDelay(float timeDelay);

    /// Closes the screen with the back key once loading allows it.
    void Update() override;

    /// Chooses the translation (test flags or the device's language) and applies it.
    void SetLanguage();
    void SetLanguageVN();
    void SetLanguageJapan();
    void SetLanguageKorea();
    void SetLanguagePortuguese();
    void SetLanguageSpanish();
    void SetLanguageGerman();
    void SetLanguageRusia();
    void SetLanguageIndo();
    void SetLanguageChinaSimply();
    void SetLanguageChinaTraidition();
    void SetLanguageFrance();
    void SetLanguageThai();
    void SetLanguageTurky();
    void SetLanguageItaly();
    void SetLanguageHebrew();
    void SetLanguageArap();
    void SetLanguageHindi();

    /// The name put back when the player clears theirs and the last reply had none.
    static constexpr const char* kFallbackName = "Thanos";

private:
    bool Shown() const { return gameObject->activeInHierarchy(); }
    void Select(TypeView view);
    void ShowTabs();
    void FadeOutLoading();
    void ApplyTexts(const LeaderboardTexts& texts);
    void SetTabFontSize(int size);

    // The notice waiting for the overlay to go, and the name last sent to the server.
    Coroutine showNotice_;
    std::string renamedTo_;
};

}  // namespace tessera
