#pragma once

#include "platform/work_pool.h"

namespace quillmere {

// The pool every input of a fuzz target converts on: several threads, started once for the whole run rather than
// for every input.
CWorkPool& FuzzPool();

} // namespace quillmere
