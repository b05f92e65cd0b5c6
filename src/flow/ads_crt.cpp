// Ad requests and their log lines.
#include "flow/ads_crt.hpp"

namespace tessera {
namespace ads = engine::ads;

namespace {
// The test device id of the developers' phone, sent with every banner request.
constexpr const char* kTestDeviceId = "0123456789ABCDEF0123456789ABCDEF";
}  // namespace

void AdsCrt::Awake() {
    // Published before the request; GameStart::Reset reaches this component through Instance() to
    // show the banner of each game.
    SetInstance(this);
    RequestInterstitial();
}

// Replaces the held interstitial with a new one and starts its load; the result comes back later
// through the handlers. These capture this, so the component has to outlive the ad's events.
void AdsCrt::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<ads::InterstitialAd>(TEST_EnableOnlyForTest ? fullTestID : fullID);
    // Handlers are bound before LoadAd, so an event raised as soon as loading starts already finds
    // them.
    interstitial->events.OnAdLoaded = [this] { HandleOnAdLoaded(); };
    interstitial->events.OnAdFailedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    interstitial->events.OnAdOpening = [this] { HandleOnAdOpened(); };
    interstitial->events.OnAdClosed = [this] { HandleOnAdClosed(); };
    interstitial->events.OnAdLeavingApplication = [this] { HandleOnAdLeavingApplication(); };
    interstitial->LoadAd(ads::AdRequest::Builder().Build());
}

// Retires the banner held so far and builds a new one, so no two banners of this component are on
// show together.
void AdsCrt::RequestBanner() {
    HideBanner();
    Log::Info("requesting width: ", ads::AdSize::FullWidth);
    // Worked out at each request rather than stored, so the banner takes the size that suits the
    // orientation at that moment.
    const auto size = ads::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(ads::AdSize::FullWidth);
    bannerView = std::make_unique<ads::BannerView>(TEST_EnableOnlyForTest ? bannerTestID : bannerID, size,
                                                   ads::AdPosition::Bottom);
    bannerView->events.OnAdLoaded = [this] { HandleAdLoaded(); };
    bannerView->events.OnAdFailedToLoad = [this](const std::string& m) { HandleAdFailedToLoad(m); };
    bannerView->events.OnAdOpening = [this] { HandleAdOpened(); };
    bannerView->events.OnAdClosed = [this] { HandleAdClosed(); };
    bannerView->events.OnAdLeavingApplication = [this] { HandleAdLeftApplication(); };
    bannerView->LoadAd(ads::AdRequest::Builder().AddTestDevice(ads::kSimulatorId).AddTestDevice(kTestDeviceId).Build());
}

void AdsCrt::ShowBanner() {
    // Leaves bannerView set, so the call below needs no null check. It does not wait for the load
    // to finish.
    RequestBanner();
    bannerView->Show();
}

// Does nothing before the first banner exists. Afterwards the destroyed view stays in bannerView
// until the next request replaces it, so a non-null pointer does not mean a banner is on show.
void AdsCrt::HideBanner() {
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->Destroy();
}

float AdsCrt::BannerPixelsAtBottom() const {
    const ads::BannerView* banner = bannerView.get();
    // Because a hidden or destroyed view can still be held, the pointer test alone is not enough;
    // its height counts only while it is visible at the bottom.
    if (!banner || !banner->visible || banner->destroyed || banner->position != ads::AdPosition::Bottom) return 0;
    return banner->GetHeightInPixels();
}

void AdsCrt::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
}

void AdsCrt::ShowFull() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    else Log::Info("Interstitial is not ready yet");
    // Runs in both cases, so an interstitial that failed or is still loading is replaced by a
    // fresh request too.
    RequestInterstitial();
}

void AdsCrt::HandleAdLoaded() {
    Log::Info("HandleAdLoaded event received");
    // Bound only to the view RequestBanner has already stored in bannerView, so the pointer is set
    // here.
    Log::Info("Ad Height: ", bannerView->GetHeightInPixels(), ", width: ", bannerView->GetWidthInPixels());
}
void AdsCrt::HandleAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: ", message);
}
void AdsCrt::HandleAdOpened() { Log::Info("HandleAdOpened event received"); }
void AdsCrt::HandleAdClosed() { Log::Info("HandleAdClosed event received"); }
void AdsCrt::HandleAdLeftApplication() { Log::Info("HandleAdLeftApplication event received"); }
// From here on the handlers belong to the interstitial. Some print the same text as the banner's;
// for a load, only the banner adds a line with its size.
void AdsCrt::HandleOnAdLoaded() { Log::Info("HandleAdLoaded event received"); }
void AdsCrt::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: ", message);
}
void AdsCrt::HandleOnAdOpened() { Log::Info("HandleAdOpened event received"); }
void AdsCrt::HandleOnAdClosed() { Log::Info("HandleAdClosed event received"); }
void AdsCrt::HandleOnAdLeavingApplication() { Log::Info("HandleAdLeavingApplication event received"); }

}  // namespace tessera
