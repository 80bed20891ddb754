#pragma once

namespace quillmere {

// Stops the fuzzer at a broken invariant: the message says which one, the trap makes libFuzzer keep the input.
[[noreturn]] void FuzzFail(const char* what);

inline void Require(bool ok, const char* what)
{
    if (!ok) FuzzFail(what);
}

} // namespace quillmere
