#pragma once
// How the component lists talk to the user without knowing about windows: the one prompt
// interface, under the lists' name. The window passes an object that shows message boxes and
// asks questions; tests pass a recorder.

#include "core/Prompts.h"

namespace aurelix {

using MessageSink = Prompts;

} // namespace aurelix
