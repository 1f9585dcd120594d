/*
 * Owns the part states of one picture and joins their events into its own. A completed part makes
 * the picture unlock the next locked part, then announce the completion with itself added to the
 * arguments. Save requests from the parts go straight up, and Save then gathers the part records
 * into one picture record. Parts and records are matched by index, so their order must stay the
 * same.
 */
#include "game/pictures/PictureState.h"

#include "engine/platform/Log.h"
#include "game/core/DataRecords.h"
#include "game/pictures/PictureEvents.h"

namespace game {

PictureState::PictureState(const IPictureData* data, PictureStateSave save) : data_(data), _save(std::move(save)) {
  if (!data_) return;
  const auto& partsData = data_->Parts();
  for (std::size_t i = 0; i < partsData.size(); ++i) {
    // A part with no saved record, as when the record list is shorter than the content, starts
    // from a default one.
    PicturePartSave record = i < _save.partsStates.size() ? _save.partsStates[i] : PicturePartSave{};
    auto part = std::make_unique<PicturePartState>(partsData[i], std::move(record));
    part->OnRevealed().Add([this](const void*, const EventArgs& args) { OnRevealed(args); });
    part->OnSave().Add([this](const void*, const EventArgs&) { OnPieceSave(); });
    // parts_ holds plain pointers to the objects ownedParts_ owns, in the same order, so both
    // lists must grow together.
    parts_.push_back(part.get());
    ownedParts_.push_back(std::move(part));
  }
  // Records of parts this content does not have (a later content's) are kept as they are.
  if (_save.partsStates.size() > partsData.size())
    extraPartRecords_.assign(_save.partsStates.begin() + static_cast<std::ptrdiff_t>(partsData.size()),
                             _save.partsStates.end());
}

bool PictureState::IsUnlock() const {
  for (const IPicturePartState* part : parts_)
    if (part->IsUnlock()) return true;
  return false;
}

// With no parts at all this gives true, while IsUnlock gives false.
bool PictureState::IsRevealed() const {
  for (const IPicturePartState* part : parts_)
    if (!part->IsRevealed()) return false;
  return true;
}

void PictureState::SetAsUnlocked() {
  if (parts_.empty()) {
    engine::Log::Error("[PictureState] Picture " + (data_ ? data_->Id() : std::string("?")) +
                       " has no parts to unlock");
    return;
  }
  // One unlocked part is enough for IsUnlock to be true; the later parts are opened one at a time
  // by OnRevealed.
  parts_.front()->SetUnlocked();
}

void PictureState::OnRevealed(const EventArgs& args) {
  for (IPicturePartState* part : parts_) {
    if (!part->IsUnlock()) {
      // Unlocking raises that part's own save request, so completing a part asks for a save here
      // and again when the completed part raises its own.
      part->SetUnlocked();
      break;
    }
  }
  const auto* revealed = dynamic_cast<const OnPartRevealedEventArgs*>(&args);
  // The new arguments live only for this call, so a handler must copy what it wants to keep.
  const OnPartRevealedEventArgs passed(revealed ? revealed->Data : nullptr, this);
  onPartReveled_.Invoke(static_cast<const IPictureState*>(this), passed);
}

void PictureState::OnPieceSave() { onSave_.Invoke(static_cast<const IPictureState*>(this)); }

const PictureStateSave& PictureState::Save() {
  _save.pictureId = data_ ? data_->Id() : std::string();
  _save.partsStates.clear();
  for (const auto& part : ownedParts_) _save.partsStates.push_back(part->Save());
  // The extra records go after the live ones to keep their indexes: with 4 parts and 6 saved
  // records, records 4 and 5 return to places 4 and 5.
  _save.partsStates.insert(_save.partsStates.end(), extraPartRecords_.begin(), extraPartRecords_.end());
  return _save;
}

}  // namespace game
