#pragma once
#include "content/ContentFolder.h"
