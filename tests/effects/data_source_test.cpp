// The colour-set asset: read once from its path, kept, and an empty list when it is missing.
#include <gtest/gtest.h>

#include "effects/data_source.hpp"

namespace tessera {
namespace {

// An asset store with the colour-set asset at its path (or none), noting every path asked for.
class TestLoader : public DataSourceLoader {
public:
    std::optional<DataSource> asset;
    mutable std::vector<std::string> asked;

    std::optional<DataSource> Load(const std::string& path) const override {
        asked.push_back(path);
        return path == DataSource::InstancePath ? asset : std::nullopt;
    }
};

class DataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataSource::instance.reset();
        DataSource::loader = &loader;
    }
    void TearDown() override {
        DataSource::instance.reset();
        DataSource::loader = nullptr;
        engine::Log::sink = nullptr;
    }

    TestLoader loader;
};

TEST_F(DataSourceTest, LoadsFromItsPathOnceAndKeepsIt) {
    DataSource d;
    d.listUnitColor.resize(2);
    d.listUnitColor[1].star = engine::Color(1, 0.8f, 0);
    loader.asset = d;
    EXPECT_EQ(DataSource::Instance().listUnitColor.size(), 2u);
    EXPECT_EQ(DataSource::Instance().listUnitColor[1].star, engine::Color(1, 0.8f, 0));
    EXPECT_EQ(loader.asked, std::vector<std::string>{"Data/Data"});
    EXPECT_EQ(&DataSource::Instance(), DataSource::instance.get());
}

TEST_F(DataSourceTest, MissingAssetIsLoggedAndReadAsEmpty) {
    std::string logged;
    engine::Log::sink = [&logged](engine::LogLevel, std::string_view text) { logged = text; };
    EXPECT_TRUE(DataSource::Instance().listUnitColor.empty());
    EXPECT_NE(logged.find("Data/Data"), std::string::npos);
}

}  // namespace
}  // namespace tessera
