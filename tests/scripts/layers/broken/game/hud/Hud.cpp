#include "content/scenes/LevelFile.h"
