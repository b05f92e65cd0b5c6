// The advertising layer: banner and full-screen interstitial ads with load, show, hide, destroy
// and is-loaded, and events raised later on the main thread (delivered by `AdNetwork::Poll`, once
// per frame). The desktop has no ad network: every load fails with "no ad network on this
// platform", unless the placeholder network is chosen, which fills every load with a neutral
// placeholder drawn by the platform. Neither makes any network request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ads {

/// A request; test devices get test ads.
struct AdRequest {
    std::vector<std::string> testDevices;
    class Builder;
};

class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string id) {
        devices_.push_back(std::move(id));
        return *this;
    }
    AdRequest Build() const { return AdRequest{devices_}; }

private:
    std::vector<std::string> devices_;
};

/// The identifier that stands for "any emulator" among test devices.
inline constexpr const char* kSimulatorId = "SIMULATOR";
/// The layer's published sample unit ids, which always serve test ads.
inline constexpr const char* kSampleBannerUnitId = "tessera-sample-banner";
inline constexpr const char* kSampleInterstitialUnitId = "tessera-sample-interstitial";

struct AdSize {
    static constexpr int FullWidth = -1;
    int width = 0;   ///< dp, or FullWidth
    int height = 0;  ///< dp
    /// An anchored adaptive banner as wide as `width` (FullWidth: the screen) in the current orientation.
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

enum class AdPosition { Top, Bottom };

/// The events of an ad, each raised on the main thread in a later frame than its cause.
struct AdEvents {
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;
};

class BannerView {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    AdEvents events;
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;

    const std::string unitId;
    const AdSize size;
    const AdPosition position;
    const unsigned long serial;
    bool loaded = false;
    bool visible = false;
    bool destroyed = false;
    AdRequest lastRequest;
};

class InterstitialAd {
public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd();
    AdEvents events;
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded && !destroyed; }
    void Show();
    void Destroy();

    const std::string unitId;
    const unsigned long serial;
    bool loaded = false;
    bool destroyed = false;
    AdRequest lastRequest;
};

/// Which network fills the loads, the queue of pending events, and what is on screen.
struct AdNetwork {
    enum class Kind { None, Placeholder };
    static inline Kind kind = Kind::None;

    /// Delivers the events that became due (call once per frame, before the game's updates).
    static void Poll();
    /// A tap or the back key while a placeholder interstitial is up closes it; true when the
    /// press was taken (the game must then not see it).
    static bool ConsumeTap();
    /// Events are waiting for the next Poll: the frame loop must not sleep.
    static bool HasPendingEvents() { return !pending_.empty(); }
    /// The banner and the interstitial shown now (null when none), for drawing and tests.
    static const BannerView* VisibleBanner();
    /// The unit id of the interstitial on screen, or empty. It stays up until tapped, even after
    /// its object has been destroyed, as a real full-screen ad outlives its handle.
    static std::string VisibleInterstitial();

    /// Counts since start, for tests and the state dump.
    static inline int bannerLoads = 0;
    static inline int interstitialLoads = 0;
    static inline int interstitialShows = 0;
    static void ResetForTest();

private:
    friend class BannerView;
    friend class InterstitialAd;
    static void Post(std::function<void()> event);
    /// Posts the outcome of a load: filled (the flag `loadedFlag` finds for the serial is set)
    /// or failed for want of a network.
    static void PostLoad(unsigned long serial, const AdEvents& events, bool* (*loadedFlag)(unsigned long));
    static BannerView* FindBanner(unsigned long serial);
    static InterstitialAd* FindInterstitial(unsigned long serial);
    static inline std::vector<std::function<void()>> pending_;
    static inline std::vector<BannerView*> banners_;
    static inline std::vector<InterstitialAd*> interstitials_;
    static inline unsigned long nextSerial_ = 1;
    static inline std::string showingUnit_;
    static inline std::function<void()> showingClosed_;
};

/// The message of a failed load when there is no ad network.
inline constexpr const char* kNoNetworkMessage = "no ad network on this platform";

}  // namespace engine::ads
