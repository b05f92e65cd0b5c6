// Scene objects of the leaderboard screen: the veil and card, the tabs and headings, the table
// in its scrolled window with the row and crown templates, the own row, the name field, the
// loading overlay and the notice. Drawn in the order built, so the overlay and notice lie on top.
#include "scene/leaderboard_scene.hpp"

#include <algorithm>
#include <cmath>

#include "effects/rotate.hpp"
#include "flow/on_click_canvas_button.hpp"
#include "flow/panel_fit.hpp"
#include "leaderboard/add_user.hpp"
#include "leaderboard/cup_shaker.hpp"
#include "leaderboard/leader_board.hpp"
#include "leaderboard/player_data.hpp"
#include "leaderboard/seed_tickets.hpp"
#include "leaderboard/server_config.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/render/art/sprites.hpp"
#include "scene/canvas_parts.hpp"
#include "scene/label_frame.hpp"
#include "scene/panels_scene.hpp"

namespace tessera::scene {
namespace {

using engine::art::GameArt;
using engine::art::Icon;

// Pictures are drawn at the canvas's pixels per canvas unit, as the rest of the art is.
struct Look {
    float px;

    std::shared_ptr<Sprite> Panel(Vector2 size, float radius, Color top, Color bottom) const {
        return PanelSprite(px, size, radius, top, bottom);
    }
    std::shared_ptr<Sprite> Round(Color color, float size) const { return RoundSprite(px, color, size); }
};

// The labels of one row, list or own: position, name and score, each on one line, however long
// the name or large the number.
void AddRowLabels(Scene& scene, PlayerData& data, const RowLabelValues& v, float height) {
    Transform* row = data.transform();
    data.countTxt =
        CanvasText(scene, row, "Count", {v.countX, 0}, {v.countWidth, height}, v.countFontSize, v.countColor);
    data.nameTxt = CanvasText(scene, row, "Name", {v.nameX, 0}, {v.nameWidth, height}, v.nameFontSize, v.nameColor,
                              TextAnchor::MiddleLeft, false);
    data.scoreTxt = CanvasText(scene, row, "Score", {v.scoreX, 0}, {v.scoreWidth, height}, v.scoreFontSize,
                               v.scoreColor, TextAnchor::MiddleRight);
    for (Text* label : {data.countTxt, data.nameTxt, data.scoreTxt}) label->wrap = false;
}

Prefab RowTemplate(const LeaderboardListValues& v, std::shared_ptr<Sprite> background) {
    return {"Row", [v, background](GameObject& go) {
                Scene& scene = go.scene();
                PlaceRect(&go, {0, 0}, v.rowSize);
                auto* data = go.AddComponent<PlayerData>();
                data->img = go.AddComponent<Image>();
                data->img->sprite = background;
                data->img->raycastTarget = false;
                AddRowLabels(scene, *data, v.labels, v.rowSize.y);
            }};
}

Prefab CrownTemplate(const LeaderboardListValues& v, std::shared_ptr<Sprite> crown) {
    return {"Crown", [v, crown](GameObject& go) {
                PlaceRect(&go, {0, 0}, {v.crownSize, v.crownSize});
                auto* image = go.AddComponent<Image>();
                image->sprite = crown;
                image->preserveAspect = true;
                image->raycastTarget = false;
            }};
}

OnClickCanvasButton* TabButton(Scene& scene, Transform* card, const std::string& name, float x,
                               const LeaderboardTabValues& v, const std::shared_ptr<Sprite>& face, const char* label,
                               Text** text) {
    OnClickCanvasButton* button = BuildCanvasButton(scene, card, name, face, {x, v.y}, v.size);
    button->GetComponent<Image>()->preserveAspect = false;
    // The tab plays its click only when it changes the list.
    button->playSound = false;
    *text = CanvasText(scene, button->transform(), name + "Label", {0, 0}, v.labelSize, v.fontSize, v.labelColor);
    // A label breaks where its text says, never at the tab's width.
    (*text)->wrap = false;
    (*text)->text = label;
    (*text)->lineSpacing = 0.85f;
    auto* frame = (*text)->gameObject->AddComponent<LabelFrame>();
    frame->frame = AsRect(button->transform());
    frame->inset = v.labelInset;
    return button;
}

void BuildTabs(Scene& scene, LeaderBoard& lb, Transform* card, const LeaderboardTabValues& v, const Look& look) {
    lb.buttonSelect = look.Panel(v.size, v.radius, v.selectedTop, v.selectedBottom);
    lb.buttonUnSelect = look.Panel(v.size, v.radius, v.unselectedTop, v.unselectedBottom);
    OnClickCanvasButton* today = TabButton(scene, card, "today", -v.gap, v, lb.buttonSelect, v.today, &lb.todayText);
    OnClickCanvasButton* week =
        TabButton(scene, card, "thisWeek", 0, v, lb.buttonUnSelect, v.thisWeek, &lb.thisWeekText);
    OnClickCanvasButton* all =
        TabButton(scene, card, "allTime", v.gap, v, lb.buttonUnSelect, v.allTime, &lb.allTimeText);
    LeaderBoard* panel = &lb;
    today->onClick.push_back([panel] { panel->SelectToday(); });
    week->onClick.push_back([panel] { panel->SelectThisWeek(); });
    all->onClick.push_back([panel] { panel->SelectAllTime(); });
    lb.imgToday = today->GetComponent<Image>();
    lb.imgThisWeek = week->GetComponent<Image>();
    lb.imgAlltime = all->GetComponent<Image>();
    lb.todayRect = lb.todayText->rectTransform();
    lb.thisWeekRect = lb.thisWeekText->rectTransform();
    lb.allTimeRect = lb.allTimeText->rectTransform();

    GameObject* headings = scene.CreateObject<RectTransform>("Headings", card);
    PlaceRect(headings, {0, v.headingsY}, {0, 0});
    lb.rankLabelText = CanvasText(scene, headings->transform, "RankLabel", v.rankLabelPosition, v.headingSize,
                                  v.headingFontSize, v.headingColor);
    lb.rankLabelText->text = v.rank;
    lb.scoreLabelText = CanvasText(scene, headings->transform, "ScoreLabel", v.scoreLabelPosition, v.headingSize,
                                   v.headingFontSize, v.headingColor);
    lb.scoreLabelText->text = v.score;
    lb.scoreLabelRect = lb.scoreLabelText->rectTransform();
}

void BuildTable(Scene& scene, LeaderBoard& lb, Transform* card, const LeaderboardListValues& v, const Look& look,
                const GameArt& art) {
    Image* window =
        CanvasImage(scene, card, "List", look.Panel(v.viewportSize, v.viewportRadius, v.viewportTop, v.viewportBottom),
                    {0, v.viewportY}, v.viewportSize);
    // The window catches presses so that a drag anywhere in it scrolls the list.
    window->raycastTarget = true;
    window->gameObject->AddComponent<RectMask>();
    auto* scroll = window->gameObject->AddComponent<ScrollRect>();

    GameObject* content = scene.CreateObject<RectTransform>("Table", window->transform());
    RectTransform* rect = PlaceRect(content, {0, 0}, {v.viewportSize.x, 0});
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = v.spacing;
    layout->paddingTop = v.paddingTop;
    layout->paddingBottom = v.paddingBottom;
    scroll->content = rect;
    lb.viewPortRect = rect;
    // The table hangs from the window's top edge: that is its place with the first row in view.
    lb.defaultViewPortY = rect->anchoredPosition.y;

    auto* shaker = content->AddComponent<CupShaker>();
    static_cast<CupShakerSettings&>(*shaker) = v.wobble;

    auto* table = content->AddComponent<AddUser>();
    static_cast<AddUserSettings&>(*table) = v.table;
    // The rows' pictures are white, tinted by the two row colours.
    table->item = RowTemplate(v, look.Panel(v.rowSize, v.rowRadius, Color::white(), Color::Hex(0xD4D8E6)));
    table->kingTemplate = CrownTemplate(v, art.crown);
    table->cupShaker = shaker;
    lb.au = table;
}

void BuildOwnRow(Scene& scene, LeaderBoard& lb, Transform* card, const LeaderboardOwnValues& v, const Look& look) {
    Image* background =
        CanvasImage(scene, card, "MyRow", look.Panel(v.size, v.radius, v.top, v.bottom), {0, v.y}, v.size);
    auto* mine = background->gameObject->AddComponent<PlayerData>();
    mine->img = background;
    AddRowLabels(scene, *mine, v.labels, v.nameHeight);
    // The own name takes a second line before it is set smaller or cut.
    mine->nameTxt->wrap = true;
    lb.au->mainPlayer = mine;
    Text* note = CanvasText(scene, background->transform(), "RecordedNote", v.notePosition, v.noteSize, v.noteFontSize,
                            v.noteColor, TextAnchor::MiddleRight, false);
    note->wrap = false;
    note->gameObject->SetActive(false);
    lb.au->recordedNote = note;
}

// Laid out at the bounds the screen fits the name to as it changes.
void BuildNameField(Scene& scene, LeaderBoard& lb, Transform* card, const LeaderboardOwnValues& v,
                    const LeaderBoardSettings& fit, const Look& look, const GameArt& art) {
    GameObject* root = scene.CreateObject<RectTransform>("NameField", card);
    PlaceRect(root, {0, v.fieldY}, {fit.maxSizeEditText, v.boxHeight});
    auto* field = root->AddComponent<InputField>();
    field->characterLimit = v.characterLimit;

    Image* box =
        CanvasImage(scene, root->transform, "NameBox",
                    look.Panel({fit.maxSizeEditText, v.boxHeight}, v.boxHeight / 2, Color::white(), Color::white()),
                    {0, 0}, {fit.minSizeEditText, v.boxHeight}, v.boxColor);
    // Pressing the box starts editing the name.
    box->raycastTarget = true;
    // The name's room leaves the widest box space for the pencil at the name's end.
    const float nameRoom = fit.maxSizeEditText - fit.bonusRectView - v.editSize / 2;
    Text* text =
        CanvasText(scene, root->transform, "NameText", {0, 0}, {nameRoom, v.boxHeight}, v.fieldFontSize, v.fieldColor);
    text->wrap = false;
    field->textComponent = text;

    OnClickCanvasButton* edit = BuildCanvasButton(scene, root->transform, "editName", nullptr, {fit.minEditButtonX, 0},
                                                  {v.editSize, v.editSize});
    // The button is the pencil's hit area; the pencil itself is the picture.
    edit->GetComponent<Image>()->color = Color::clear();
    Image* pencilFace = CanvasImage(scene, edit->transform(), "EditIcon", look.Round(v.editFace, v.editSize), {0, 0},
                                    {v.editSize, v.editSize});
    CanvasImage(scene, pencilFace->transform(), "Pencil", art.IconSprite(Icon::Edit), {0, 0},
                {v.editSize * 0.6f, v.editSize * 0.6f});
    edit->onClick.push_back([field] { field->ActivateInputField(); });

    LeaderBoard* panel = &lb;
    field->onSelect = [panel](const std::string&) { panel->OnNameEdit(); };
    field->onValueChanged = [panel](const std::string&) { panel->OnNameEdit(); };
    field->onEndEdit = [panel](const std::string&) { panel->OnNameChange(); };
    lb.userEditName = field;
    lb.editIcon = pencilFace->gameObject;
    lb.editRect = AsRect(edit->transform());
    lb.textInputRect = text->rectTransform();
    lb.rectViewRect = box->rectTransform();
}

void BuildLoading(Scene& scene, LeaderBoard& lb, Transform* card, const LeaderboardValues& values, const Look& look,
                  const GameArt& art) {
    const LeaderboardLoadingValues& v = values.loading;
    const LeaderboardListValues& list = values.list;
    // Over the list only, and taking its presses, so the rows do not scroll under it.
    Image* overlay = CanvasImage(scene, card, "Loading",
                                 look.Panel(list.viewportSize, list.viewportRadius, Color::white(), Color::white()),
                                 {0, list.viewportY}, list.viewportSize, v.overlay);
    overlay->raycastTarget = true;
    lb.fadePanel = overlay->gameObject;
    lb.cgFade = overlay->gameObject->AddComponent<CanvasGroup>();
    Image* spinner =
        CanvasImage(scene, overlay->transform(), "Spinner", art.spinner, {0, 0}, {v.spinnerSize, v.spinnerSize});
    spinner->preserveAspect = true;
    spinner->gameObject->AddComponent<RotateZ>()->speed = v.spinnerSpeed;

    Image* notice = CanvasImage(scene, card, "NoConnection",
                                look.Panel(v.noticeSize, v.noticeSize.y / 2, v.noticeColor, v.noticeColor),
                                {0, v.noticeY}, v.noticeSize);
    CanvasText(scene, notice->transform(), "NoConnectionText", {0, 0}, v.noticeSize, v.noticeFontSize, Color::white())
        ->text = v.noConnection;
    notice->gameObject->SetActive(false);
    lb.noInternetObj = notice->gameObject;
}

void BuildFrame(Scene& scene, LeaderBoard& lb, Transform* card, const LeaderboardCardValues& v, const Look& look,
                const GameArt& art) {
    CanvasImage(scene, card, "Trophy", art.cup, {0, v.trophyY - v.y}, {v.trophySize, v.trophySize})->preserveAspect =
        true;
    OnClickCanvasButton* close =
        BuildCanvasButton(scene, card, "closeLeaderboard", look.Round(v.closeFace, v.closeSize), v.closePosition,
                          {v.closeSize, v.closeSize});
    CanvasImage(scene, close->transform(), "CloseIcon", art.IconSprite(Icon::Close), {0, 0},
                {v.closeSize * 0.55f, v.closeSize * 0.55f});
    // Closing plays its own click.
    close->playSound = false;
    LeaderBoard* panel = &lb;
    close->onClick.push_back([panel] { panel->CloseLeaderBorad(); });
}

// The screen's objects under the canvas, last, so that it draws over the score display and every
// panel; and after the back-key listener, so that each frame the listener sees the leaderboard's
// state before the leaderboard's own back key closes it back to `GameOver`.
void BuildScreen(Scene& scene, MainCanvas& canvas, const LeaderboardValues& v, const Look& look, const GameArt& art) {
    SceneBuild build(scene);
    GameObject* root = scene.CreateObject<RectTransform>("Leaderboard", canvas.transform());
    auto* rect = AsRect(root->transform);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // The veil takes every press, so the game-over panel under it does not react.
    root->AddComponent<Image>()->color = v.card.veil;
    auto* lb = root->AddComponent<LeaderBoard>();
    static_cast<LeaderBoardSettings&>(*lb) = v.settings;
    lb->cg = root->AddComponent<CanvasGroup>();

    Image* card =
        CanvasImage(scene, root->transform, "Card", look.Panel(v.card.size, v.card.radius, v.card.top, v.card.bottom),
                    {0, v.card.y}, v.card.size);
    Transform* cardRoot = card->transform();
    BuildTabs(scene, *lb, cardRoot, v.tabs, look);
    BuildTable(scene, *lb, cardRoot, v.list, look, art);
    BuildOwnRow(scene, *lb, cardRoot, v.own, look);
    BuildNameField(scene, *lb, cardRoot, v.own, v.settings, look, art);
    BuildLoading(scene, *lb, cardRoot, v, look, art);
    BuildFrame(scene, *lb, cardRoot, v.card, look, art);
    // The trophy stands above the card's top edge, the close button at its corner.
    auto* fit = root->AddComponent<PanelFit>();
    fit->content = card->rectTransform();
    fit->reachUp = v.card.trophyY - v.card.y + v.card.trophySize / 2;
    fit->reachDown = v.card.size.y / 2;
    fit->halfWidth = std::max(v.card.size.x / 2, v.card.closePosition.x + v.card.closeSize / 2);
    fit->margin = v.card.screenMargin;
    canvas.lb = lb;
    canvas.leaderboardPanel = lb;
}

}  // namespace

void BuildLeaderboard(Scene& scene, MainCanvas& canvas, const SceneValues& values, const GameArt& art) {
    // Every request to the server is held to this, whether or not the screen is built yet.
    ServerConfig::maxReplyBytes = values.leaderboard.maxReplyBytes;
    SeedTickets::Start();
    canvas.buildLeaderboard = [&scene, &canvas, v = values.leaderboard, look = Look{CanvasPixels(values.canvas)}, art] {
        BuildScreen(scene, canvas, v, look, art);
    };
}

namespace {

// The rectangle's corners on the canvas, as the lowest and highest x and y.
std::pair<Vector2, Vector2> CanvasBounds(const RectTransform& rect) {
    const Rect r = rect.rect();
    const Affine m = rect.LocalToWorld();
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                                 Vector2{r.x + r.width, r.y + r.height}}) {
        const Vector3 p = m.Apply({corner.x, corner.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

bool Inside(const RectTransform& inner, const RectTransform& outer) {
    const auto [lo, hi] = CanvasBounds(inner);
    const auto [outerLo, outerHi] = CanvasBounds(outer);
    return lo.x >= outerLo.x && lo.y >= outerLo.y && hi.x <= outerHi.x && hi.y <= outerHi.y;
}

}  // namespace

bool LeaderboardShown() {
    const LeaderBoard* lb = MainCanvas::Main()->lb;
    return lb && lb->gameObject->activeSelf();
}

void RegisterLeaderboardDumpFields() {
    StateDump::Set("ownEntry", [] {
        const PlayerData* own = MainCanvas::Main()->Leaderboard()->au->mainPlayer;
        const Text* note = MainCanvas::Main()->Leaderboard()->au->recordedNote;
        return Json{{"position", own->countTxt->text},
                    {"name", own->nameTxt->text},
                    {"score", own->scoreTxt->text},
                    {"nameFontSize", own->nameTxt->fittedFontSize()},
                    {"note", note->gameObject->activeSelf() ? note->text : ""}};
    });
    StateDump::Set("leaderboardStatus", [] {
        const LeaderBoard* lb = MainCanvas::Main()->Leaderboard();
        return Json{{"loading", lb->fadePanel->activeSelf()}, {"notice", lb->noInternetObj->activeSelf()}};
    });
    StateDump::Set("leaderboardTabs", [] {
        const LeaderBoard* lb = MainCanvas::Main()->Leaderboard();
        return Json{lb->todayText->text, lb->thisWeekText->text, lb->allTimeText->text};
    });
    // Whether the name's box and its pencil lie within the card, whatever the name.
    // The text in the name field, as typed or as the own row's name puts it there.
    StateDump::Set("nameField", [] { return Json(MainCanvas::Main()->Leaderboard()->userEditName->text); });
    StateDump::Set("nameFieldInCard", [] {
        const LeaderBoard* lb = MainCanvas::Main()->Leaderboard();
        // The box's parent is the name field, and the field's the card.
        const RectTransform* card = AsRect(lb->rectViewRect->parent()->parent());
        return Json(card && Inside(*lb->editRect, *card) && Inside(*lb->rectViewRect, *card));
    });
}

}  // namespace tessera::scene
