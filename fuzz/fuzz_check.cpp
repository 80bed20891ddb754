/*
 * Prints the broken invariant, then traps; the flush puts the message out before the process dies.
 */
#include "fuzz/fuzz_check.h"

#include <cstdio>

namespace quillmere {

void FuzzFail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::fflush(stderr);
    __builtin_trap();
}

} // namespace quillmere
