#pragma once
// Included by the file that defines main(). On Android, SDL's Java activity loads libmain.so and
// calls SDL_main; SDL's header renames main to it. Elsewhere main stays main.
#if defined(__ANDROID__)
#include <SDL_main.h>
#endif
