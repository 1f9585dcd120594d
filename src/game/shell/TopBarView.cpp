/*
 * Builds the bar's node tree and fills the references that TopBar works with. Besides plain nodes
 * these hold small functions: one makes a flying coin, one bounces the coin icon, and two build
 * the countdown's fades. TopBar decides when to call them, while sizes, timings and looks stay
 * here. The caller gets back the bar component and an empty slot for the mission entry, and
 * TopBar::Init still has to be called before the bar follows any events.
 */
#include "game/shell/TopBarView.h"

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr float kBarHeight = 210.0f;
constexpr engine::Vec2 kPillSize{400.0f, 104.0f};
// Offsets from the bar's centre. The pill spans -20 to 84 in height and the countdown below it -87
// to -29, so they stay 9 apart within the bar's half height of 105.
constexpr engine::Vec2 kPillPosition{-300.0f, 32.0f};
constexpr float kCoinIcon = 116.0f;
constexpr engine::Vec2 kTimerSize{300.0f, 58.0f};
constexpr engine::Vec2 kTimerPosition{-290.0f, -58.0f};
constexpr float kGear = 124.0f;
constexpr float kFlyingCoin = 84.0f;
constexpr double kMoveDuration = 0.6;
constexpr double kTimerFadeSeconds = 0.25;
constexpr float kTimerHiddenScale = 0.8f;
constexpr engine::Vec2 kCoinBounce{0.18f, 0.18f};
constexpr double kCoinBounceSeconds = 0.18;

engine::Node* MakeFlyingCoin(engine::Node& parent) {
  engine::Node* coin = parent.AddChild("FlyingCoin");
  // Both anchors sit on one point, so the coin keeps its fixed size whatever the size of its
  // parent. TopBar sets its world position right after.
  coin->Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  coin->Transform().SetSize({kFlyingCoin, kFlyingCoin});
  auto* image = coin->AddComponent<engine::Image>("art/ui/topbar_coin.svg");
  // Coins cross the screen above other controls and must not catch taps meant for them.
  image->raycastTarget = false;
  return coin;
}

}  // namespace

TopBarView BuildTopBarView(engine::Node& parent, engine::Node& coinParent, SettingsView* settingsView) {
  TopBarView view;
  TopBar::References refs;
  engine::Node* bar = parent.AddChild("TopBar");
  // Anchored to both upper corners with the pivot on the top edge: the bar takes its parent's full
  // width and hangs 210 down from the top. A width of 0 in sizeDelta means no change to the
  // stretched width.
  bar->Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  bar->Transform().pivot = {0.5f, 1.0f};
  bar->Transform().sizeDelta = {0.0f, kBarHeight};
  auto* strip = bar->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kNightDeep, 0.92f));
  strip->raycastTarget = true;
  engine::Node* edge = bar->AddChild("Edge");
  edge->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  edge->Transform().sizeDelta = {0.0f, 4.0f};
  edge->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanelEdge))->raycastTarget = false;

  engine::Image* pill = view::AddBox(*bar, "CoinPill", kPillSize, kPillPosition, theme::kPanelRaised, kPillSize.y / 2.0f);
  view::AddBox(*pill->GetNode(), "Edge", kPillSize - engine::Vec2{8.0f, 8.0f}, {}, theme::kGoldDeep, kPillSize.y / 2.0f - 4.0f, 0.25f);
  // The icon is larger than the pill on purpose of layout: 116 against 104 lets it stand out 6
  // above and below. Centred at -170, it ends at -112, and the counter's text box begins at -100.
  engine::Image* icon = view::AddSprite(*pill->GetNode(), "CoinIcon", "art/ui/topbar_coin.svg", {kCoinIcon, kCoinIcon},
                                        {-kPillSize.x / 2.0f + 30.0f, 0.0f});
  refs.coinIconPosition = icon->GetNode();
  engine::Node* iconNode = icon->GetNode();
  refs.coinLanded = [iconNode] {
    engine::TweenManager* tweens = engine::TweenManager::Current();
    // Coins can land 50 ms apart while a bounce lasts 180 ms, so bounces would overlap. The old
    // one is ended and the scale put back to 1 first; otherwise each new bounce would start from a
    // swollen icon and the size could drift.
    if (tweens) tweens->KillTweensOf(iconNode, true);
    iconNode->Transform().localScale = {1.0f, 1.0f};
    engine::tween::PunchScale(iconNode, kCoinBounce, kCoinBounceSeconds, 4);
  };
  refs.basicCurrency = view::AddText(*pill->GetNode(), "BasicCurrency", "", theme::kCounterSize, theme::kGold,
                                     {kPillSize.x - 110.0f, kPillSize.y}, {45.0f, 0.0f}, true);

  engine::Node* timer = view::AddNode(*bar, "RefillTimer", kTimerSize, kTimerPosition);
  auto* timerGroup = timer->AddComponent<engine::CanvasGroup>();
  timerGroup->alpha = 0.0f;
  timer->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanel))->cornerRadius = kTimerSize.y / 2.0f;
  view::AddSprite(*timer, "ClockIcon", "art/ui/topbar_clock.svg", {40.0f, 40.0f}, {-kTimerSize.x / 2.0f + 36.0f, 0.0f});
  refs.timerText = view::AddText(*timer, "TimerText", "", theme::kCaptionSize, theme::kLavender,
                                 {kTimerSize.x - 70.0f, kTimerSize.y}, {25.0f, 0.0f}, true);
  // Starts hidden, with alpha 0 as well, which matches TopBar's _timerIsOn being false at first.
  timer->SetActive(false);
  refs.showTimer = [timer, timerGroup] {
    timer->SetActive(true);
    // Only the scale is reset. The alpha fades on from where it is, so showing the countdown
    // during a fade-out does not make it flash. OutBack carries the scale a little past 1 before
    // it settles.
    timer->Transform().localScale = {kTimerHiddenScale, kTimerHiddenScale};
    auto sequence = engine::tween::NewSequence();
    sequence->Append(engine::tween::Fade(timerGroup, 1.0f, kTimerFadeSeconds))
        ->Join(engine::tween::Scale(timer, 1.0f, kTimerFadeSeconds)->SetEase(engine::Ease::OutBack));
    sequence->SetTarget(timer);
    return sequence;
  };
  refs.hideTimer = [timer, timerGroup] {
    auto sequence = engine::tween::NewSequence();
    sequence->Append(engine::tween::Fade(timerGroup, 0.0f, kTimerFadeSeconds))
        ->Join(engine::tween::Scale(timer, kTimerHiddenScale, kTimerFadeSeconds))
        ->AppendCallback([timer] { timer->SetActive(false); });
    sequence->SetTarget(timer);
    return sequence;
  };

  view.missionSlot = view::AddNode(*bar, "MissionSlot", {150.0f, 150.0f}, {150.0f, 0.0f});

  // The gear's centre is at 540 - 40 - 62 = 438, which puts its right edge at 500.
  engine::Node* gear = view::AddNode(*bar, "SettingsButton", {kGear, kGear}, {540.0f - 40.0f - kGear / 2.0f, 0.0f});
  gear->AddComponent<engine::Image>("art/ui/topbar_gear.svg")->preserveAspect = true;
  refs.settingsButton = gear->AddComponent<engine::Button>();

  refs.flyingCoinsTemplate = MakeFlyingCoin;
  refs.parent = &coinParent;
  refs.moveDuration = kMoveDuration;
  refs.settingsView = settingsView;
  // The references are moved into the component, so all of them must be set before this line.
  view.topBar = bar->AddComponent<TopBar>(std::move(refs));
  return view;
}

}  // namespace game
