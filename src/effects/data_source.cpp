// Loading the colour-set asset on first use.
#include "effects/data_source.hpp"

namespace tessera {

const DataSource& DataSource::Instance() {
    if (!instance) {
        std::optional<DataSource> loaded = loader ? loader->Load(InstancePath) : std::nullopt;
        if (!loaded) Log::Error("no colour-set asset at ", InstancePath);
        instance = std::make_shared<DataSource>(loaded ? std::move(*loaded) : DataSource{});
    }
    return *instance;
}

}  // namespace tessera
