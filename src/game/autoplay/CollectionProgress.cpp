/*
 * Counts revealed parts and pictures in one walk over the collection manager's states. The "last"
 * names are overwritten along the way, so they follow collection order, not the time of revealing.
 */
#include "game/autoplay/CollectionProgress.h"

#include "game/core/ManagerHandler.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureDisplayName.h"

namespace game::autoplay {

CollectionProgress ReadCollectionProgress() {
  CollectionProgress progress;
  ManagerHandler* registry = ManagerHandler::Instance();
  IPictureCollectionManager* collection = registry ? registry->PictureCollectionManager() : nullptr;
  // Without a registry or a manager the result stays all zero, which Complete() does not take for
  // a finished collection.
  if (!collection) return progress;
  for (const auto& picture : collection->PicturesStates()) {
    if (!picture) continue;
    progress.picturesInAll += 1;
    const std::string name = picture->Data() ? PictureDisplayName(*picture->Data()) : std::string("picture");
    if (picture->IsRevealed()) {
      progress.picturesRevealed += 1;
      progress.lastPictureName = name;
    }
    int partNumber = 0;
    for (const IPicturePartState* part : picture->Parts()) {
      // Raised for null parts as well, so the number in a name such as "Taurus 3" stays the part's
      // place in its picture.
      partNumber += 1;
      progress.partsInAll += 1;
      if (part && part->IsRevealed()) {
        progress.partsRevealed += 1;
        progress.lastPartName = name + " " + std::to_string(partNumber);
      }
    }
  }
  return progress;
}

}  // namespace game::autoplay
