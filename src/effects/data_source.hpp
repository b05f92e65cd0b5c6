// The colour-set asset for backgrounds and their decorations: a list of named colour sets, loaded
// once from its resource path on first use.
#pragma once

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

class DataSourceLoader;

class DataSource {
public:
    std::vector<UnitListColor> listUnitColor;

    /// Where the shipped asset lives among the game's resources.
    static constexpr const char* InstancePath = "Data/Data";
    /// The loaded asset (empty until the first `Instance()`).
    static inline std::shared_ptr<DataSource> instance;
    /// Where the asset is read from. The game's resources are built in code, so the scene
    /// registers one before the first `Instance()`; none: nothing to read.
    static inline const DataSourceLoader* loader = nullptr;

    /// The asset, loaded from `InstancePath` on first use; an asset that cannot be loaded is
    /// logged and read as an empty list.
    static const DataSource& Instance();
};

/// Reads the asset at a resource path.
class DataSourceLoader {
public:
    virtual ~DataSourceLoader() = default;
    /// The asset at `path`, or nothing when there is none.
    virtual std::optional<DataSource> Load(const std::string& path) const = 0;
};

}  // namespace tessera
