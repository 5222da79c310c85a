#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace platform::headless {

// The object a student sees or touches at `p` (stage coordinates) on top of everything else
// under `root`: the last in draw order that is drawn there (shown and not fully transparent),
// or that would take a touch there though transparent. Groups draw nothing of their own; their
// children stand for them. nullptr where nothing is.
const DisplayObject* topmostAt(const DisplayObject& root, Vec2 p);

// How a message names an object: its name, its text, its image, or "a rectangle".
std::string describe(const DisplayObject& o);

}  // namespace platform::headless
