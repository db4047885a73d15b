#include "game/player/Player.h"
