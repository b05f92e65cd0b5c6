// The desktop ad networks: none (every load fails) or placeholders (every load fills).
#include "platform/ads/ads.hpp"

#include <algorithm>

#include "platform/core/screen.hpp"

namespace engine::ads {
namespace {
// Placeholder banner height, in dp, as a phone's anchored banner would be.
constexpr int kBannerHeightDp = 50;

void Raise(const std::function<void()>& handler) {
    if (handler) handler();
}
}  // namespace

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // A density of zero or less falls back to 1, which avoids a division by zero. At density 3, a
    // screen 1080 pixels wide gives 360 dp.
    const float density = Screen::pixelDensity > 0 ? Screen::pixelDensity : 1;
    const int w = width == FullWidth ? int(Screen::width / density) : width;
    return {w, kBannerHeightDp};
}

// The network keeps the raw address, which the destructor must remove again; the serial lets a
// pending event look the banner up without holding a pointer to it.
BannerView::BannerView(std::string id, AdSize s, AdPosition p)
    : unitId(std::move(id)), size(s), position(p), serial(AdNetwork::nextSerial_++) {
    AdNetwork::banners_.push_back(this);
}

BannerView::~BannerView() { std::erase(AdNetwork::banners_, this); }

void BannerView::LoadAd(const AdRequest& request) {
    lastRequest = request;
    ++AdNetwork::bannerLoads;
    // The lambda captures nothing, so it converts to the plain function pointer that PostLoad
    // takes. It returns null for a banner that is gone or destroyed.
    AdNetwork::PostLoad(serial, events, [](unsigned long id) -> bool* {
        BannerView* banner = AdNetwork::FindBanner(id);
        return banner && !banner->destroyed ? &banner->loaded : nullptr;
    });
}

// Show may come before the load has finished: the wish is remembered, and VisibleBanner reports
// the banner only once it is also loaded.
void BannerView::Show() { visible = !destroyed; }
void BannerView::Hide() { visible = false; }
void BannerView::Destroy() {
    destroyed = true;
    visible = false;
}
// Zero until the load is delivered; after that, 50 dp at density 3 gives 150 pixels.
float BannerView::GetHeightInPixels() const { return loaded ? size.height * Screen::pixelDensity : 0; }
float BannerView::GetWidthInPixels() const { return loaded ? size.width * Screen::pixelDensity : 0; }

InterstitialAd::InterstitialAd(std::string id) : unitId(std::move(id)), serial(AdNetwork::nextSerial_++) {
    AdNetwork::interstitials_.push_back(this);
}
InterstitialAd::~InterstitialAd() { std::erase(AdNetwork::interstitials_, this); }

void InterstitialAd::LoadAd(const AdRequest& request) {
    lastRequest = request;
    ++AdNetwork::interstitialLoads;
    AdNetwork::PostLoad(serial, events, [](unsigned long id) -> bool* {
        InterstitialAd* ad = AdNetwork::FindInterstitial(id);
        return ad && !ad->destroyed ? &ad->loaded : nullptr;
    });
}

void InterstitialAd::Show() {
    if (!IsLoaded()) return;
    loaded = false;  // an interstitial is shown once
    ++AdNetwork::interstitialShows;
    AdNetwork::showingUnit_ = unitId;
    // The close handler is copied now because the ad object may no longer exist when the tap
    // arrives.
    AdNetwork::showingClosed_ = events.OnAdClosed;
    auto opening = events.OnAdOpening;
    AdNetwork::Post([opening] { Raise(opening); });
}

void InterstitialAd::Destroy() {
    destroyed = true;
    loaded = false;
}

void AdNetwork::Post(std::function<void()> event) { pending_.push_back(std::move(event)); }

void AdNetwork::PostLoad(unsigned long serial, const AdEvents& events, bool* (*loadedFlag)(unsigned long)) {
    // The handlers are copied now: an event is for the ad as it was when the load was made, and
    // the ad is found again by serial because it may be gone by the time the event is due.
    auto ev = events;
    // The network kind is read when the load is made, so changing it later does not affect loads
    // already queued.
    if (kind == Kind::Placeholder) {
        Post([serial, ev, loadedFlag] {
            bool* loaded = loadedFlag(serial);
            // A null flag means the ad was deleted or destroyed while the load was pending; the
            // outcome is then dropped without calling the handler.
            if (!loaded) return;
            *loaded = true;
            Raise(ev.OnAdLoaded);
        });
    } else {
        Post([ev] {
            if (ev.OnAdFailedToLoad) ev.OnAdFailedToLoad(kNoNetworkMessage);
        });
    }
}

void AdNetwork::Poll() {
    // The queue is moved out before any handler runs. A handler that posts again, such as one that
    // loads a new ad on closing, appends to the emptied pending_, so the loop's vector is not
    // changed under it and the new event waits for the next Poll.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& event : due) event();
}

bool AdNetwork::ConsumeTap() {
    // showingUnit_ doubles as the flag that an interstitial is up. It is cleared at once, so a
    // second tap returns false even before the close event is delivered.
    if (showingUnit_.empty()) return false;
    showingUnit_.clear();
    auto closed = std::move(showingClosed_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    showingClosed_ = nullptr;
    Post([closed] { Raise(closed); });
    return true;
}

// Serials count upwards and are not handed out again, so an old id cannot match a newer banner
// that happens to reuse the same address.
BannerView* AdNetwork::FindBanner(unsigned long id) {
    for (BannerView* b : banners_)
        if (b->serial == id) return b;
    return nullptr;
}

InterstitialAd* AdNetwork::FindInterstitial(unsigned long id) {
    for (InterstitialAd* ad : interstitials_)
        if (ad->serial == id) return ad;
    return nullptr;
}

// When several banners qualify, the one constructed first wins, because the list keeps
// construction order.
const BannerView* AdNetwork::VisibleBanner() {
    for (BannerView* b : banners_)
        if (b->visible && b->loaded && !b->destroyed) return b;
    return nullptr;
}

std::string AdNetwork::VisibleInterstitial() { return showingUnit_; }

// Registered ads, the serial counter and the chosen kind are kept, so ads still alive can be found
// afterwards.
void AdNetwork::ResetForTest() {
    pending_.clear();
    showingUnit_.clear();
    showingClosed_ = nullptr;
    bannerLoads = interstitialLoads = interstitialShows = 0;
}

}  // namespace engine::ads
