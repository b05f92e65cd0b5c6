// The colour-set asset: read once from its path, kept, and an empty list when it is missing.
#include "effects/data_source.hpp"

#include <gtest/gtest.h>

namespace tessera {
namespace {

class DataSourceTest : public ::testing::Test {
protected:
    void SetUp() override { DataSource::instance.reset(); }
    void TearDown() override {
        DataSource::instance.reset();
        DataSource::loadAsset = nullptr;
        engine::Log::sink = nullptr;
    }
};

TEST_F(DataSourceTest, LoadsFromItsPathOnceAndKeepsIt) {
    std::vector<std::string> asked;
    DataSource::loadAsset = [&asked](const std::string& path) -> std::optional<DataSource> {
        asked.push_back(path);
        DataSource d;
        d.listUnitColor.resize(2);
        d.listUnitColor[1].star = engine::Color(1, 0.8f, 0);
        return d;
    };
    EXPECT_EQ(DataSource::Instance().listUnitColor.size(), 2u);
    EXPECT_EQ(DataSource::Instance().listUnitColor[1].star, engine::Color(1, 0.8f, 0));
    EXPECT_EQ(asked, std::vector<std::string>{"Data/Data"});
    EXPECT_EQ(&DataSource::Instance(), DataSource::instance.get());
}

TEST_F(DataSourceTest, MissingAssetIsLoggedAndReadAsEmpty) {
    std::string logged;
    engine::Log::sink = [&logged](engine::LogLevel, std::string_view text) { logged = text; };
    DataSource::loadAsset = [](const std::string&) { return std::optional<DataSource>{}; };
    EXPECT_TRUE(DataSource::Instance().listUnitColor.empty());
    EXPECT_NE(logged.find("Data/Data"), std::string::npos);
}

}  // namespace
}  // namespace tessera
