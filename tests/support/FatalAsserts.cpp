// Linked into every test program: a failed assert stops the test instead of being logged and
// passed over, as it is in a release build of the game.
#include "engine/core/Assert.h"

namespace {

const bool kFatal = (engine::Assert::SetHandler(&engine::Assert::AbortOnFailure), true);

}  // namespace
