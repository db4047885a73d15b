/*
 * Build writes one info line, passing a tag and then its message.
 */
#include "engine/core/Log.h"

void Build() { engine::Log::Info("Level Builder", "a tag of two words"); }
