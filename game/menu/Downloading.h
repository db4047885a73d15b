#pragma once
// The menu's loading screen: a bar that fills in about a second while the chosen map loads,
// activated once the load reaches 0.9.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasElement.h"

namespace Warden::UI::Menu {

class Downloading : public Corvid::CanvasElement {
 public:
  /// Filled image whose fill amount runs 0..1.
  engine::Ref<engine::Image> progressBar;
  /// "0%" up to at most "99%".
  engine::Ref<engine::Text> progressText;

  /// Listens to RequestMenuDownloading.
  void Subscribe() override;
  /// Plays LoadingBGMusic.
  void OnStartShowing() override;
  /// Shows the screen, fills the bar and loads scene `sceneIndex`.
  void OnRequestMenuDownloading(int sceneIndex);

 private:
  engine::Routine Progress();
  engine::Routine LoadScene(int sceneIndex);
};

}  // namespace Warden::UI::Menu
