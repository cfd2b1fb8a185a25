#pragma once
// The settings and support tests' temporary directories: the shared helper.
#include "support/temp_dir.h"
