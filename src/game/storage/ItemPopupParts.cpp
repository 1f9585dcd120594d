/*
 * Updates the small widgets of the item popups: a ladder level takes its question mark from the
 * storage manager's unlocked ids, and a rarity line shows its chance as text.
 */
#include "game/storage/ItemPopupParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"

namespace game {

void ItemPopupLevelElement::Init(const IStorageItemLevelData& data, bool isCurrentLevel) {
  ManagerHandler* registry = ManagerHandler::Instance();
  IStorageManager* storage = registry ? registry->StorageManager() : nullptr;
  // Stays false without a storage manager, so the question mark is then shown.
  bool owned = false;
  if (storage) {
    const auto& ids = storage->UnlockedItemLevelsIds();
    owned = std::find(ids.begin(), ids.end(), data.Id()) != ids.end();
  }
  if (view_.questionMark) view_.questionMark->SetActive(!owned);
  if (view_.itemImage) view_.itemImage->SetSprite(data.Sprite());
  if (view_.currentFrame) view_.currentFrame->SetActive(isCurrentLevel);
}

void MayContainElement::SetActive(bool active) { GetNode()->SetActive(active); }

void MayContainElement::SetPercent(float value) {
  if (percent_) percent_->SetText(PercentText(value));
  SetActive(true);
}

std::string PercentText(float value) {
  char buffer[32];
  // Rounded to hundredths before printing: 66.6667 becomes 66.67.
  std::snprintf(buffer, sizeof buffer, "%.2f", std::round(static_cast<double>(value) * 100.0) / 100.0);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    // The trimming of zeros stops at the point, so 100.00 ends as 100 and not as 1.
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.001 rounds to negative zero and would otherwise show its sign.
  if (text == "-0") text = "0";
  return text + " %";
}

}  // namespace game
