// The collection tab (a scene component): the grid of pictures and, once one is opened, that
// picture laid out as its parts. Pressing play on a part raises OnPartPlayButton (the window opens
// the puzzle tab). The game window's part-revealed sequence fades the panel in on the finished
// part's picture and plays the picture-complete effect through it.
#pragma once

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
}  // namespace engine

namespace game {

class IPictureCollectionManager;
class IPicturePartData;
class IPictureState;
class PictureCollectionView;
class PictureView;

// The operations the game window calls are virtual: the window reaches them through the vtable,
// so the shell's library needs no link to this one.
class PictureCollectionPanel : public engine::Component {
 public:
  // The scene references (from PictureCollectionPanelView).
  struct References {
    engine::CanvasGroup* canvasGroup = nullptr;
    PictureView* pictureView = nullptr;
    PictureCollectionView* pictureCollectionView = nullptr;
    engine::Image* checkMark = nullptr;
    engine::Image* frameShine = nullptr;
  };

  static constexpr double kCompleteShineSeconds = 0.3;
  static constexpr double kCompletePulseSeconds = 0.5;
  static constexpr float kCompletePulseScale = 1.5f;

  explicit PictureCollectionPanel(References references) : refs_(references) {}

  engine::CallbackList<>& OnPartPlayButton() { return onPartPlayButton_; }

  // Takes the collection manager, follows both views and hides them.
  virtual void Init();
  // Makes the grid's cells from the collection.
  virtual void Play();
  // The tab opened: the grid brought up to date and shown, the picture view hidden.
  virtual void Show();
  // Opens one picture over the grid.
  void ShowPicture(IPictureState* pictureState);
  // Before the part-revealed sequence: the panel transparent, `pictureState` opened.
  virtual void PreparePanelForRevealWithAnimation(IPictureState* pictureState);
  // Fades the panel from transparent to opaque over `duration` seconds.
  virtual engine::Task<> FadeIn(double duration);
  // The node of the opened picture's element for `partData` (nullptr when none shows it).
  virtual engine::Node* GetPicturePartElementObject(const IPicturePartData* partData) const;
  // The check mark and the frame shine light up, then the picture pulses.
  virtual engine::Task<> PictureCompleteAnimation();

  const References& GetReferences() const { return refs_; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PictureViewBackButton();

  References refs_;
  IPictureCollectionManager* _pictureCollectionManager = nullptr;
  engine::CallbackList<> onPartPlayButton_;
  int showPictureId_ = 0;
  int partPlayId_ = 0;
};

}  // namespace game
