// Editing works on code points so that the caret never lands inside a UTF-8 sequence.
#include "input_field.hpp"

#include <algorithm>

#include "graphic.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/render/text/script.hpp"
#include "ui_events.hpp"

namespace engine {
namespace {

// Tells the backend where the field is, so that the input method's candidate window sits beside it.
void PlaceImeWindow(const InputField& field) {
    const auto* rt = AsRect(field.transform());
    if (!rt) return;
    // rect() is relative to the pivot, so both corners go through the matrix to become the screen
    // positions the input area is given in.
    const Rect r = rt->rect();
    const Vector3 lo = rt->LocalToWorld().Apply(Vector3(r.x, r.y, 0));
    const Vector3 hi = rt->LocalToWorld().Apply(Vector3(r.x + r.width, r.y + r.height, 0));
    Input::textInputArea = {{lo.x, lo.y}, {hi.x, hi.y}};
}

}  // namespace

void InputField::ActivateInputField() {
    // A repeated call while editing changes nothing: it neither reselects the text nor starts a
    // second blink routine.
    if (focused_ || !interactable) return;
    focused_ = true;
    const int n = int(text::DecodeUtf8(text).size());
    // Anchor at 0 and caret at the end select everything, so the first typed character replaces
    // the old text.
    anchor_ = 0;
    caret_ = n;
    composition_.clear();
    // Characters typed before the field had focus would otherwise be inserted by the next Update.
    Input::inputString.clear();
    PlaceImeWindow(*this);
    Refresh();
    blink_ = StartCoroutine(Blink());
    if (onSelect) onSelect(text);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit runs, so a handler that ends editing again returns at the guard and
    // the event is raised once.
    focused_ = false;
    if (blink_) StopCoroutine(blink_);
    blink_ = {};
    composition_.clear();
    Refresh();
    if (onEndEdit) onEndEdit(text);
}

void InputField::OnDisable() { DeactivateInputField(); }

InputField::~InputField() { UiEvents::Forget(this); }

// Each turn is a routine step, which marks the scene changed: the frame of the turn draws it.
Routine InputField::Blink() {
    // One turn is 0.55 s shown and 0.45 s hidden; the loop has no exit of its own and runs until
    // DeactivateInputField stops it.
    for (;;) {
        caretShown_ = true;
        co_await WaitForSecondsRealtime(kCaretShownSeconds);
        caretShown_ = false;
        co_await WaitForSecondsRealtime(kCaretBlinkSeconds - kCaretShownSeconds);
    }
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = value;
    const int n = int(text::DecodeUtf8(text).size());
    // Insert uses the caret as an index, so it may not lie past the end: with the caret at 8, a
    // new text of 3 characters moves it to 3.
    caret_ = std::min(caret_, n);
    anchor_ = std::min(anchor_, n);
    Refresh();
}

void InputField::Erase(int from, int to) {
    std::u32string s = text::DecodeUtf8(text);
    from = std::clamp(from, 0, int(s.size()));
    // Delete at the end of a 5-character text asks for 5 to 6; the clamp makes that 5 to 5, and
    // nothing is erased.
    to = std::clamp(to, from, int(s.size()));
    s.erase(size_t(from), size_t(to - from));
    text = text::EncodeUtf8(s);
    caret_ = anchor_ = from;
}

void InputField::Insert(const std::u32string& typed) {
    // The selection goes first, so its characters do not count against the limit below.
    if (anchor_ != caret_) Erase(std::min(anchor_, caret_), std::max(anchor_, caret_));
    std::u32string s = text::DecodeUtf8(text);
    std::u32string add;
    for (char32_t c : typed)
        if (c >= 0x20 && c != 0x7F) add += c;
    // With a limit of 10 and 8 characters present, 5 typed ones are cut to 2. A text already over
    // the limit gives 0 here, not a negative number that would turn into a huge size_t.
    if (characterLimit > 0) add.resize(std::min(add.size(), size_t(std::max(0, characterLimit - int(s.size())))));
    s.insert(size_t(caret_), add);
    text = text::EncodeUtf8(s);
    caret_ = anchor_ = caret_ + int(add.size());
}

void InputField::Update() {
    if (!focused_) return;
    const std::string before = text;
    const int n = int(text::DecodeUtf8(text).size());
    const bool selection = anchor_ != caret_;
    const int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    switch (Input::editKey) {
        case EditKey::Backspace:
            if (selection) Erase(lo, hi);
            else if (caret_ > 0) Erase(caret_ - 1, caret_);
            break;
        case EditKey::Delete:
            if (selection) Erase(lo, hi);
            else Erase(caret_, caret_ + 1);
            break;
        // With a selection, Left and Right only collapse it to its near or far end; without one
        // they move by a character.
        case EditKey::Left: caret_ = anchor_ = selection ? lo : std::max(0, caret_ - 1); break;
        case EditKey::Right: caret_ = anchor_ = selection ? hi : std::min(n, caret_ + 1); break;
        case EditKey::Home: caret_ = anchor_ = 0; break;
        case EditKey::End: caret_ = anchor_ = n; break;
        // Ending the edit has already refreshed the field and raised onEndEdit, so the rest of the
        // step must not run on an unfocused field.
        case EditKey::Enter: DeactivateInputField(); return;
        case EditKey::None: break;
    }
    if (!Input::inputString.empty()) {
        Insert(text::DecodeUtf8(Input::inputString));
        Input::inputString.clear();
    }
    composition_ = Input::compositionString;
    Apply(text != before);
}

void InputField::Apply(bool changed) {
    Refresh();
    if (changed && onValueChanged) onValueChanged(text);
}

void InputField::Refresh() {
    if (textComponent) {
        std::u32string shown = text::DecodeUtf8(text);
        // The composition is spliced into the displayed copy only; `text` and the limit do not see
        // it.
        if (focused_ && !composition_.empty())
            shown.insert(size_t(std::min(caret_, int(shown.size()))), text::DecodeUtf8(composition_));
        textComponent->text = text::EncodeUtf8(shown);
    }
    if (placeholder) placeholder->gameObject->SetActive(text.empty() && composition_.empty());
}

}  // namespace engine
