// The symbols a reel shows: a picture sign (worth nothing by itself) or a storage item that goes
// to the merge grid; or, for a reel whose symbol could not be drawn, the empty entry
// (SlotEmptyItem.h), which keeps that reel's place in the result.
#pragma once

#include <string>

namespace game {

class IStorageItemData;

class ISlotItem {
 public:
  virtual ~ISlotItem() = default;
  // The image shown on the reel; two symbols look alike when their images are equal.
  virtual const std::string& Sprite() const = 0;
  virtual bool IsSign() const = 0;
  // True only for the empty entry of a reel left without a symbol: no image, no sign, nothing for
  // the grid.
  virtual bool IsEmpty() const { return false; }
};

// A storage item on a reel: the family and the level it lands on the grid with.
class ISlotStorageItem {
 public:
  virtual ~ISlotStorageItem() = default;
  virtual const IStorageItemData* StorageItemData() const = 0;
  virtual int Level() const = 0;
};

// Base of the reel symbols; subclasses decide what setting the image means.
class ASlotItem : public ISlotItem {
 public:
  const std::string& Sprite() const override = 0;
  bool IsSign() const override = 0;

 protected:
  virtual void SetSprite(std::string sprite) = 0;
};

}  // namespace game
