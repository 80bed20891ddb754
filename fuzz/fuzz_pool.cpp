/*
 * Hands out one pool of four threads, built at the first call.
 */
#include "fuzz/fuzz_pool.h"

namespace quillmere {

CWorkPool& FuzzPool()
{
    static CWorkPool pool(4);
    return pool;
}

} // namespace quillmere
