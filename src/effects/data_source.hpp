// The colour-set asset for backgrounds and their decorations: a list of named colour sets, loaded
// once from its resource path on first use.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace tessera {

/// One colour set, fifteen colours in this order.
struct UnitListColor {
    Color left0, left1, left23, left67;
    Color lineSide, lineCenter;
    Color player, playerCenter;
    Color star;
    Color left, front, top;
    Color center0, center23, bottom;
};

class DataSource {
public:
    std::vector<UnitListColor> listUnitColor;

    /// Where the shipped asset lives among the game's resources.
    static constexpr const char* InstancePath = "Data/Data";
    /// The loaded asset (empty until the first `Instance()`).
    static inline std::shared_ptr<DataSource> instance;
    /// Reads the asset at a resource path, or nothing when there is none. The game's resources
    /// are built in code, so the scene sets this before the first `Instance()`.
    static inline std::function<std::optional<DataSource>(const std::string& path)> loadAsset;

    /// The asset, loaded from `InstancePath` on first use; an asset that cannot be loaded is
    /// logged and read as an empty list.
    static const DataSource& Instance();
};

}  // namespace tessera
