// The options panel: a card over the game, opened from the pause panel's gear, with one switch
// per option. A switch is stored and applied the moment it is pressed; back (or Escape) and the
// close button fade the card out.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/options.hpp"
#include "platform/engine.hpp"

namespace tessera {

class OptionsPanel : public Component {
public:
    /// The card's group, faded in and out by the panel fader.
    CanvasGroup* group = nullptr;
    /// Per option, in `Options::kAll` order: the switch's picture.
    std::array<Image*, Options::kCount> switches{};
    std::shared_ptr<Sprite> switchOn, switchOff;
    /// Applies a changed option to what is on screen (the scene binds it); may be empty.
    std::function<void(Option)> onChanged;
    /// The card shows or is fading in.
    bool isOpen = false;

    /// Fades the card in over the pause panel.
    void Open();
    /// Fades the card out.
    void Close();
    /// Turns the option over, stores it and applies it at once.
    void Toggle(Option option);
    /// Every switch's picture from the options as they stand.
    void ShowSwitches();
    /// Hidden at once (a new game).
    void Reset();
};

}  // namespace tessera
