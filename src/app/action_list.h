#pragma once
// The decision result (ActionList, ACTION_CLICK) belongs to the decision step.
#include "engine/engine.h"
