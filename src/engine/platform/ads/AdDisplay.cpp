/*
 * Builds advertisements and banners as interface objects. Present stores the advertisement and
 * builds its objects, EndFrame counts the time down, and Close, reached from the close button or a
 * new Present, reports whether the countdown had ended. The presentation is held apart from its
 * scene objects, so it outlives them and can be built again. Banners are compared with the wanted
 * set at the end of each frame.
 */
#include "engine/platform/ads/AdDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/ads/MobileAdNetwork.h"
#include "engine/platform/ads/PlacementAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Over everything the game draws.
constexpr int ADVERTISEMENT_ORDER = 32000;
// One below the full-screen advertisement, so an open advertisement covers the banners.
constexpr int BANNER_ORDER = 31999;
// A standard banner in canvas units (the reference screen is 360 density-independent pixels
// wide).
constexpr float UNITS_PER_DP = 1080.0f / 360.0f;

const Color BACKDROP{0.07f, 0.08f, 0.13f, 1.0f};
const Color CARD{0.96f, 0.62f, 0.18f, 1.0f};
const Color BANNER{0.16f, 0.18f, 0.26f, 0.95f};

// Anchors and pivot share one point, so the position is an offset from that point of the parent:
// anchor {1, 1} with {-60, -60} puts the element's top right corner 60 units in from the parent's.
GameObject& Element(Scene& scene, GameObject& parent, const char* name, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject& object = scene.CreateGameObject(name, &parent.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

// Anchors at opposite corners with a zero size delta make the element fill its parent.
GameObject& FullScreen(Scene& scene, GameObject& parent, const char* name) {
    GameObject& object = Element(scene, parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* rect = object.GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    return object;
}

Text& Label(Scene& scene, GameObject& parent, const std::string& text, int size, bool bold) {
    Text& label = FullScreen(scene, parent, "Label").AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.bold = bold;
    // Keeps the text from catching touches meant for the button beneath it.
    label.raycastTarget = false;
    return label;
}

std::string CountdownText(double remaining) {
    if (remaining <= 0)
        return "Reward earned";
    // Rounds up, so 4.2 seconds left shows 5, and 0 is not shown while time remains.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining)));
}

Vector2 Anchor(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1.0f};
        case AdPosition::Bottom:
            return {0.5f, 0.0f};
        case AdPosition::TopLeft:
            return {0.0f, 1.0f};
        case AdPosition::TopRight:
            return {1.0f, 1.0f};
        case AdPosition::BottomLeft:
            return {0.0f, 0.0f};
        case AdPosition::BottomRight:
            return {1.0f, 0.0f};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.0f};
}

}  // namespace

void AdDisplay::Present(AdPresentation presentation) {
    if (presentation_)
        Close();  // one advertisement at a time
    // Read before the move below, which may empty the parameter.
    remaining_ = presentation.seconds;
    presentation_ = std::move(presentation);
    BuildAdvertisement();
}

void AdDisplay::BuildAdvertisement() {
    GameObject& root = scene_.CreateGameObject("Advertisement");
    root.AddComponent<Canvas>().sortingOrder = ADVERTISEMENT_ORDER;
    advertisement_ = &root;

    // The backdrop catches every touch, so the game behind cannot be played.
    FullScreen(scene_, root, "Backdrop").AddComponent<Image>().color = BACKDROP;

    GameObject& card = Element(scene_, root, "Card", {0.5f, 0.5f}, {0, 0}, {860, 860});
    auto& cardImage = card.AddComponent<Image>();
    cardImage.shape = ImageShape::RoundedRectangle;
    cardImage.cornerRadius = 60;
    cardImage.color = CARD;
    Label(scene_, card, "Your advertisement here\n\nTap to learn more", 64, true);
    card.AddComponent<Button>().onClick.AddListener([this] {
        if (presentation_ && presentation_->clicked)
            presentation_->clicked();
    });

    GameObject& counter = Element(scene_, root, "Countdown", {0, 1}, {60, -60}, {520, 120});
    // Starts from the time still left, not the full length, so a rebuild partway does not restart
    // the countdown.
    countdown_ = &Label(scene_, counter, CountdownText(remaining_), 48, false);
    countdown_->alignment = TextAnchor::MiddleLeft;

    GameObject& close = Element(scene_, root, "Close", {1, 1}, {-60, -60}, {130, 130});
    auto& closeImage = close.AddComponent<Image>();
    closeImage.shape = ImageShape::Circle;
    closeImage.color = Color(1, 1, 1, 0.9f);
    Label(scene_, close, "\xC3\x97", 72, true).color = BACKDROP;  // U+00D7 multiplication sign
    close.AddComponent<Button>().onClick.AddListener([this] { Close(); });
}

void AdDisplay::Close() {
    if (!presentation_)
        return;
    // This can run inside the close button's own click handler, and that button belongs to the
    // tree being destroyed.
    if (GameObject* root = advertisement_.get())
        scene_.Destroy(*root);
    advertisement_.Reset();
    countdown_.Reset();
    // The callback and the outcome are taken out before the reset, and the callback runs last, so
    // it can call Present for another advertisement without this method wiping the new one.
    auto closed = std::move(presentation_->closed);
    const auto end =
        remaining_ <= 0 ? AdPresentationEnd::Completed : AdPresentationEnd::ClosedEarly;
    presentation_.reset();
    if (closed)
        closed(end);
}

void AdDisplay::EndFrame(Scene& /*scene*/) {
    if (presentation_) {
        if (!advertisement_)
            BuildAdvertisement();  // a scene change took it away
        // Stops at zero, which Close reports as Completed; running out does not close the
        // advertisement.
        remaining_ = std::max(0.0, remaining_ - Time::unscaledDeltaTime);
        countdown_->SetText(CountdownText(remaining_));
    }
    ShowBanners();
}

// Leaves the scene alone when the wanted positions match those last drawn, order included, and
// their objects still exist. Otherwise the banners are all destroyed and built again.
void AdDisplay::ShowBanners() {
    std::vector<AdPosition> positions;
    for (const auto& banner : network_.VisibleBanners())
        positions.push_back(banner->position());
    if (placements_.bannerPlacement())
        positions.push_back(AdPosition::Bottom);
    if (positions == bannerPositions_ && (positions.empty() || banners_))
        return;

    if (GameObject* old = banners_.get())
        scene_.DestroyImmediate(*old);
    banners_.Reset();
    bannerPositions_ = positions;
    if (positions.empty())
        return;
    GameObject& root = scene_.CreateGameObject("Banners");
    root.AddComponent<Canvas>().sortingOrder = BANNER_ORDER;
    banners_ = &root;
    const AdSize size = AdSize::Banner();
    for (AdPosition position : positions) {
        // At 3 canvas units per density-independent pixel, a width of 320 becomes 960. The zero
        // offset sets the banner flush with its edge or corner.
        GameObject& banner = Element(scene_, root, "Banner", Anchor(position), {0, 0},
                                     {size.width * UNITS_PER_DP, size.height * UNITS_PER_DP});
        banner.AddComponent<Image>().color = BANNER;
        Label(scene_, banner, "Advertisement", 44, false);
    }
}

}  // namespace engine
