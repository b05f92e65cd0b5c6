// A one-line text entry: pressing it starts editing (with the whole text selected, as phones do),
// typed and composed (IME) text goes in at the caret, Backspace/Delete/arrows/Home/End edit, and
// Enter or a press elsewhere ends editing. `onSelect` reports that editing starts,
// `onValueChanged` each change while editing, `onEndEdit` the text when editing ends.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace engine {

class Text;

class InputField : public Component {
public:
    /// The text that shows what is typed, and the hint shown while the field is empty.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    /// UTF-8.
    std::string text;
    /// Longest text in characters (code points); 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;
    std::function<void(const std::string&)> onSelect;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    bool isFocused() const { return focused_; }
    /// Caret and selection ends, in characters from the start.
    int caretPosition() const { return caret_; }
    int selectionAnchor() const { return anchor_; }
    /// Text being composed by an input method (shown at the caret, not yet in `text`).
    const std::string& composition() const { return composition_; }

    void ActivateInputField();
    void DeactivateInputField();
    /// Sets the text without raising events (as the game does when it fills the field in).
    void SetTextWithoutNotify(const std::string& value);

    ~InputField() override;
    void Update() override;
    /// Typing wakes the frame as any input does, and the caret's blink wakes it at each turn,
    /// so a field being edited draws only when its picture changes.
    bool Animating() const override { return false; }

    /// The caret shows for the first part of each blink, counted in real time from the start of
    /// editing.
    static constexpr double kCaretBlinkSeconds = 1.0;
    static constexpr double kCaretShownSeconds = 0.55;
    bool caretShown() const { return focused_ && caretShown_; }
    void OnDisable() override;

private:
    void Insert(const std::u32string& typed);
    void Erase(int from, int to);
    void Apply(bool changed);
    void Refresh();
    Routine Blink();

    bool focused_ = false;
    bool caretShown_ = false;
    Coroutine blink_;
    int caret_ = 0;
    int anchor_ = 0;
    std::string composition_;
};

}  // namespace engine
