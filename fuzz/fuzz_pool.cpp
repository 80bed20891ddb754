#include "fuzz/fuzz_pool.h"

CWorkPool& FuzzPool()
{
    static CWorkPool pool(4);
    return pool;
}
