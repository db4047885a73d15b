/*
 * Runs two independent routines when a map is requested: one animates the bar by the clock, the
 * other loads the scene. The bar does not reflect real load progress.
 */
#include "game/menu/Downloading.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/core/Events.h"
#include "game/mission/SoundManager.h"

namespace Warden::UI::Menu {

using Corvid::Events;

void Downloading::Subscribe() {
  subscriptions.Add(Events::RequestMenuDownloading, this, &Downloading::OnRequestMenuDownloading);
}

void Downloading::OnStartShowing() { SoundManager::PlayClip(SoundManager::ClipName::LoadingBGMusic); }

void Downloading::OnRequestMenuDownloading(int sceneIndex) {
  Show();
  StartRoutine(Progress());
  StartRoutine(LoadScene(sceneIndex));
}

engine::Routine Downloading::Progress() {
  // Uses frame time, so t = 0.5 shows "50%" after about half a second; the loop ends before 100 is
  // written.
  for (float t = 0; t < 1; t += GetTime().DeltaTime()) {
    if (progressBar) progressBar->SetFillAmount(t);
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(t * 100)) + "%");
    co_await engine::NextFrame{};
  }
}

engine::Routine Downloading::LoadScene(int sceneIndex) {
  co_await engine::RealSeconds{0.1f};
  auto load = GetEngine().Scenes().LoadSceneAsync(sceneIndex);
  if (!load) co_return;
  // Activation is held back until progress reaches 0.9; the loop then keeps polling until the load
  // is done.
  load->SetAllowSceneActivation(false);
  while (!load->IsDone()) {
    if (load->Progress() >= 0.9f) load->SetAllowSceneActivation(true);
    co_await engine::NextFrame{};
  }
}

}  // namespace Warden::UI::Menu
