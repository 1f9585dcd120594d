/*
 * Builds the rules popup from a fixed table of pages and hands the finished pieces to
 * SlotInfoPopup. All the pages are created at once in the same content node with only the first
 * active, and their nodes, headers and dots are collected in page order, so one index fits all
 * three lists. The view is moved into the component once its pointers are set.
 */
#include <string>
#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/slots/SlotInfoPopup.h"
#include "game/slots/SlotPanelView.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

// Only pictureCaption may be null; the header is turned into a std::string, which cannot be made
// from a null pointer.
struct Page {
  const char* header;
  const char* text;
  const char* picture;
  const char* pictureCaption;  // a label drawn on the picture, or nullptr
};

// The order here is the order of the pages. A new entry brings its own node, header and dot, and
// the dot row widens with the array's size.
const Page kPages[] = {
    {"Spin the reels",
     "Every spin costs coins. Press SPIN for one spin, or hold it (or the Space key) to spin on its own "
     "until you press STOP, run out of coins or the board is full.",
     "art/slots/spin_button.svg", "SPIN"},
    {"Win items",
     "Coins and chests that land on the reels fly to free cells of the board below. Three equal symbols "
     "are a jackpot!",
     "art/items/basic_chest_1.svg", nullptr},
    {"Merge and open",
     "Drag an item onto an equal one to merge them into the next level and to clear the clouds around "
     "it. Double-tap coins to cash them in, and chests to take them to the puzzle tab, where they open "
     "into picture pieces.",
     "art/items/coin_3.svg", nullptr},
};

constexpr engine::Vec2 kPanelSize{900.0f, 1100.0f};
constexpr engine::Vec2 kPictureSize{220.0f, 220.0f};
constexpr float kDotSpacing = 56.0f;
constexpr float kCaptionSize = 34.0f;

SlotInfoPopup* BuildSlotInfoPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "SlotInfoPopup";
  look.panelSize = kPanelSize;
  // The title starts as the first page's header, so it matches the page that is active before any
  // turn.
  look.title = kPages[0].header;
  const PopupFrame frame = BuildPopupFrame(parent, look);
  SlotInfoPopup::View view;
  view.closeButton = frame.closeButton;
  view.headerText = frame.title;
  engine::Node* content = view::AddNode(*frame.panel, "Content", {760.0f, 600.0f}, {0.0f, 20.0f});
  const int pages = static_cast<int>(std::size(kPages));
  for (int i = 0; i < pages; ++i) {
    engine::Node* page = view::AddStretched(*content, "Page");
    view::AddSprite(*page, "Picture", kPages[i].picture, kPictureSize, {0.0f, 170.0f});
    if (kPages[i].pictureCaption) {
      view::AddText(*page, "PictureCaption", kPages[i].pictureCaption, kCaptionSize, theme::kInk,
                    {kPictureSize.x, 60.0f}, {0.0f, 172.0f}, true);
    }
    engine::Text* text = view::AddText(*page, "Text", kPages[i].text, theme::kBodySize, theme::kLavender,
                                       {740.0f, 330.0f}, {0.0f, -120.0f});
    text->wrap = true;
    page->SetActive(i == 0);
    view.content.push_back(page);
    view.headers.push_back(kPages[i].header);
  }
  view.activeDot = "art/slots/dot_active.svg";
  view.inactiveDot = "art/slots/dot_inactive.svg";
  engine::Node* dots = view::AddNode(*frame.panel, "Dots", {kDotSpacing * pages, 40.0f}, {0.0f, -330.0f});
  for (int i = 0; i < pages; ++i) {
    // Centres the row on 0: three pages put the dots at -56, 0 and 56, and two would put them at
    // -28 and 28.
    const float x = (static_cast<float>(i) - (pages - 1) * 0.5f) * kDotSpacing;
    view.dots.push_back(view::AddSprite(*dots, "Dot", i == 0 ? view.activeDot : view.inactiveDot, {32.0f, 32.0f},
                                        {x, 0.0f}));
  }
  view.confirmButton = AddPrimaryButton(*frame.panel, "ConfirmButton", "Next", {0.0f, PopupButtonRowY(frame)});
  // The label is looked up inside the button so that the popup can change its wording later.
  view.buttonText = view.confirmButton->GetNode()->GetComponentInChildren<engine::Text>(true);
  // Each page carries its own text, so the frame's body text, if it has one, is hidden.
  if (frame.body) frame.body->GetNode()->SetActive(false);
  // The view is empty after this move; what follows may use only the frame and the popup.
  auto* popup = frame.root->AddComponent<SlotInfoPopup>(std::move(view));
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace

// Nothing is built until the template is called with a parent, and each call builds a new popup.
// The written return type converts the pointer to IPopup.
PopupTemplate SlotInfoPopupTemplate() {
  return [](engine::Node& parent) -> IPopup* { return BuildSlotInfoPopup(parent); };
}

}  // namespace game
