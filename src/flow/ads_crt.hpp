// The game's one contact with the ad layer: one banner and one interstitial, replaced at fixed
// moments of the game (every new game, game over, restart). Ads only ever sit beside the game:
// nothing waits for one, and a missing or failed ad changes nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ads.hpp"
#include "platform/engine.hpp"

namespace tessera {

/// The ad units the game asks for, real and test.
struct AdsCrtSettings {
    /// Use the test unit ids instead of the real ones.
    bool TEST_EnableOnlyForTest = false;
    std::string bannerID;
    std::string fullID;
    std::string bannerTestID = engine::ads::kSampleBannerUnitId;
    std::string fullTestID = engine::ads::kSampleInterstitialUnitId;
};

class AdsCrt : public Component, public AdsCrtSettings {
public:
    std::unique_ptr<engine::ads::BannerView> bannerView;
    std::unique_ptr<engine::ads::InterstitialAd> interstitial;

    static AdsCrt* Instance() { return instance; }
    static void SetInstance(AdsCrt* value) { instance = value; }
    static inline AdsCrt* instance = nullptr;

    /// Stores itself and requests the first interstitial.
    void Awake() override;

    void RequestInterstitial();
    void RequestBanner();
    /// A new banner, shown.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Shows the interstitial when one is loaded, then requests the next.
    void ShowFull();
    /// Screen pixels the banner on show covers at the bottom of the screen; 0 without one.
    float BannerPixelsAtBottom() const;

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
};

}  // namespace tessera
