#include "app/AppOptions.h"
