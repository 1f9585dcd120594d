/*
 * Writes a save record as JSON text by walking its members and feeding one IndentedJsonWriter in
 * document order. The record types have functions of their own, which open an object, write key
 * and value pairs and close it; the lists run such a function per element. The calls must stay
 * paired, a Key with one value and a Begin with its End, because the writer places separators and
 * indentation from that sequence alone.
 */
#include "game/save/GameSaveJson.h"
#include "game/save/IndentedJsonWriter.h"

namespace game {
namespace {

// An empty list still writes its brackets, so it reads back as an empty list.
void WriteIntList(IndentedJsonWriter& json, const std::vector<int>& values) {
  json.BeginArray();
  for (const int value : values) json.Int(value);
  json.EndArray();
}

void WritePart(IndentedJsonWriter& json, const PicturePartSave& part) {
  json.BeginObject();
  json.Key("isUnlock");
  json.Bool(part.isUnlock);
  json.Key("isRevealed");
  json.Bool(part.isRevealed);
  json.Key("revealedPositions");
  WriteIntList(json, part.revealedPositions);
  json.EndObject();
}

void WritePicture(IndentedJsonWriter& json, const PictureStateSave& picture) {
  json.BeginObject();
  json.Key("pictureId");
  json.String(picture.pictureId);
  json.Key("partsStates");
  json.BeginArray();
  for (const auto& part : picture.partsStates) WritePart(json, part);
  json.EndArray();
  json.EndObject();
}

void WriteCell(IndentedJsonWriter& json, const StorageCellSave& cell) {
  json.BeginObject();
  json.Key("lockLevel");
  // The file keeps the bare integer, so renumbering the enumerators would change what existing
  // saves mean.
  json.Int(static_cast<int>(cell.lockLevel));
  json.EndObject();
}

void WriteItem(IndentedJsonWriter& json, const StorageItemSave& item) {
  json.BeginObject();
  json.Key("type");
  json.Int(static_cast<int>(item.type));
  json.Key("level");
  json.Int(item.level);
  json.Key("gridPosition");
  json.Int(item.gridPosition);
  json.Key("ignoreFromPossession");
  json.Bool(item.ignoreFromPossession);
  json.Key("needShowSwapAnimation");
  json.Bool(item.needShowSwapAnimation);
  json.Key("prevLevel");
  json.Int(item.prevLevel);
  json.EndObject();
}

void WriteSettings(IndentedJsonWriter& json, const SettingsSave& settings) {
  json.BeginObject();
  json.Key("isSoundMuted");
  json.Bool(settings.isSoundMuted);
  json.Key("isMusicMuted");
  json.Bool(settings.isMusicMuted);
  json.Key("isNotificationOn");
  json.Bool(settings.isNotificationOn);
  json.EndObject();
}

template <typename Record, typename WriteOne>
void WriteList(IndentedJsonWriter& json, const std::vector<Record>& records, WriteOne writeOne) {
  json.BeginArray();
  // `writeOne` must write exactly one value per record; a second one would become an element of
  // its own.
  for (const auto& record : records) writeOne(json, record);
  json.EndArray();
}

}  // namespace

std::string WriteGameSaveJson(const GameSave& save) {
  IndentedJsonWriter json;
  json.BeginObject();
  // The reader looks members up by these names and ignores unknown ones, so a name changed on one
  // side only would bring back the default without an error.
  json.Key("gameCount");
  json.Int(save.gameCount);
  json.Key("pictureStates");
  WriteList(json, save.pictureStates, WritePicture);
  json.Key("storageCellStates");
  WriteList(json, save.storageCellStates, WriteCell);
  json.Key("storageItemStates");
  WriteList(json, save.storageItemStates, WriteItem);
  json.Key("settings");
  WriteSettings(json, save.settings);
  json.Key("basicCurrency");
  json.Int(save.basicCurrency);
  json.Key("nextRefillTime");
  // Whole seconds get a decimal point too: 1700000000 is written as 1700000000.0.
  json.Double(save.nextRefillTime);
  json.Key("unlockedElements");
  json.BeginArray();
  for (const auto& id : save.unlockedElements) json.String(id);
  json.EndArray();
  json.Key("isPrivacyPolicyAccepted");
  json.Bool(save.isPrivacyPolicyAccepted);
  json.Key("congratulationsPopupCounter");
  json.Int(save.congratulationsPopupCounter);
  json.Key("isBaseTutorialCompleted");
  json.Bool(save.isBaseTutorialCompleted);
  json.Key("adCapReachedTime");
  json.Double(save.adCapReachedTime);
  json.Key("rewardAdWatched");
  json.Int(save.rewardAdWatched);
  json.EndObject();
  // Moves the text out, so the writer is not to be used after this.
  return json.TakeText();
}

}  // namespace game
