/*
 * Building a crate subscribes OnFire to the PlayerFire event.
 */
#include "content/prefabs/Crate.h"

void Crate::Build() { Corvid::Events::PlayerFire += Corvid::Handler(&OnFire); }
