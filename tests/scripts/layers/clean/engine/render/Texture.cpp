#include <epoxy/gl.h>
#include <stb_image.h>
