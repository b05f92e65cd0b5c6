// A button going away leaves no press or focus pointing at it.
#include "button.hpp"

#include "ui_events.hpp"

namespace engine {

Button::~Button() { UiEvents::Forget(this); }

}  // namespace engine
