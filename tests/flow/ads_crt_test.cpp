// The ad flow: what is requested when, with which unit ids and test devices, and what a missing
// ad logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/ads_crt.hpp"

namespace tessera {
namespace {
namespace ads = engine::ads;

// Runs AdsCrt against AdNetwork twice, once with no network and once with placeholder ads.
// Requests are counted as they are made, while their events wait until Poll delivers them;
// Log::sink gathers the lines that the tests search for. The network's kind and counters and the
// log sink are static state, so SetUp prepares them for each case and TearDown clears the sink and
// the kind.
class AdsCrtTest : public ::testing::TestWithParam<ads::AdNetwork::Kind> {
protected:
    void SetUp() override {
        ads::AdNetwork::ResetForTest();
        ads::AdNetwork::kind = GetParam();
        // The line arrives as a string_view, so it is copied into a string to be kept.
        Log::sink = [this](LogLevel, std::string_view line) { log.emplace_back(line); };
    }
    void TearDown() override {
        // The sink holds this fixture's pointer, and log is destroyed before scene, so it has to
        // be gone before the members are.
        Log::sink = nullptr;
        ads::AdNetwork::kind = ads::AdNetwork::Kind::None;
    }
    AdsCrt* Make(bool test) {
        // The build stays open until Make returns, so the ids and the test flag are set while it
        // is still in progress.
        SceneBuild build(scene);
        auto* crt = scene.CreateObject("Ads")->AddComponent<AdsCrt>();
        crt->bannerID = "real-banner";
        crt->fullID = "real-full";
        crt->TEST_EnableOnlyForTest = test;
        return crt;
    }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    Scene scene;
    std::vector<std::string> log;
};

TEST_P(AdsCrtTest, EveryNewGameRequestsAndShowsAFreshBanner) {
    AdsCrt* crt = Make(false);
    for (int game = 0; game < 3; ++game) {
        // The first round has no banner yet; later rounds find the one from the round before still
        // visible.
        if (crt->bannerView) {
            EXPECT_TRUE(crt->bannerView->visible);
        }
        crt->ShowBanner();
        EXPECT_NE(crt->bannerView.get(), nullptr);
        EXPECT_TRUE(crt->bannerView->visible);
        EXPECT_EQ(crt->bannerView->unitId, "real-banner");
        ads::AdNetwork::Poll();
    }
    EXPECT_EQ(ads::AdNetwork::bannerLoads, 3);
    EXPECT_TRUE(Logged("requesting width: -1"));
    const bool placeholder = GetParam() == ads::AdNetwork::Kind::Placeholder;
    // The view's visible flag is true for both kinds, but only the placeholder network really has
    // a banner on screen.
    EXPECT_EQ(ads::AdNetwork::VisibleBanner() != nullptr, placeholder);
}

TEST_P(AdsCrtTest, TestModeUsesSampleIdsAndOnlyTheBannerCarriesTestDevices) {
    AdsCrt* crt = Make(true);
    crt->ShowBanner();
    EXPECT_EQ(crt->interstitial->unitId, ads::kSampleInterstitialUnitId);
    EXPECT_EQ(crt->bannerView->unitId, ads::kSampleBannerUnitId);
    EXPECT_EQ(crt->bannerView->lastRequest.testDevices,
              (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_TRUE(crt->interstitial->lastRequest.testDevices.empty());
}

TEST_P(AdsCrtTest, ShowFullShowsOnlyALoadedAdAndAlwaysRequestsTheNext) {
    AdsCrt* crt = Make(false);
    crt->ShowFull();  // nothing has loaded yet: the first load's event is still on its way
    EXPECT_TRUE(Logged("Interstitial is not ready yet"));
    // One load was requested at start-up and one by ShowFull, although it had nothing to show.
    EXPECT_EQ(ads::AdNetwork::interstitialLoads, 2);
    ads::AdNetwork::Poll();
    // Drops the earlier "not ready" line, which would otherwise satisfy the check after the second
    // ShowFull.
    log.clear();
    crt->ShowFull();
    const bool placeholder = GetParam() == ads::AdNetwork::Kind::Placeholder;
    EXPECT_EQ(ads::AdNetwork::interstitialShows, placeholder ? 1 : 0);
    EXPECT_EQ(Logged("Interstitial is not ready yet"), !placeholder);
    EXPECT_EQ(ads::AdNetwork::interstitialLoads, 3);
    ads::AdNetwork::Poll();
    if (placeholder) {
        EXPECT_EQ(ads::AdNetwork::VisibleInterstitial(), "real-full");
        EXPECT_TRUE(Logged("HandleAdOpened event received"));
        // The tap is taken by the open ad and closes it; the closed event arrives with the next
        // Poll.
        EXPECT_TRUE(ads::AdNetwork::ConsumeTap());
        ads::AdNetwork::Poll();
        EXPECT_TRUE(Logged("HandleAdClosed event received"));
        EXPECT_EQ(ads::AdNetwork::VisibleInterstitial(), "");
    } else {
        EXPECT_TRUE(Logged("HandleFailedToReceiveAd event received with message: no ad network on this platform"));
        EXPECT_FALSE(ads::AdNetwork::ConsumeTap());
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, AdsCrtTest,
                         ::testing::Values(ads::AdNetwork::Kind::None, ads::AdNetwork::Kind::Placeholder),
                         [](const auto& info) {
                             // GoogleTest appends these to the test names, so they must be unique
                             // and hold only letters, digits and underscores.
                             return info.param == ads::AdNetwork::Kind::None ? "none" : "placeholder";
                         });

}  // namespace
}  // namespace tessera
