// Builds the one scene in code, as an editor's saved scene would hold it: every object, its
// components and their scene values.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// Creates every object of the game in `scene`; their Awake runs when this returns.
void BuildGameScene(Scene& scene);
/// Registers the state dump's fields for the headless runner.
void RegisterDumpFields();

}  // namespace tessera
