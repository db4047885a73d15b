#include "game/player/ShellEjector.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DelayRoutine.h"

namespace Warden {

void ShellEjector::Update() {
  if (!bulletShell) return;
  engine::GameObject* shell = GetEngine().Instantiate(*bulletShell, transform()->Position(), transform()->Rotation());
  // Removed after a while too, or a running ejector would fill the scene.
  GetEngine().Destroy(shell, RemoveTime);
  engine::Rigidbody* body = shell->GetComponent<engine::Rigidbody>();
  if (!body) return;
  body->SetVelocity(-transform()->Right() * ejectSpeed);
  engine::Ref<engine::Rigidbody> settling = body;
  Corvid::DelayRoutine::StartOn(*this, SettleTime, [settling] {
    if (settling) settling->SetKinematic(true);
  }, false);
}

}  // namespace Warden
