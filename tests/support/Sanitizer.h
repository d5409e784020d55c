#pragma once
// Whether this test program is built with AddressSanitizer (CROC_SANITIZE=ON). A sanitizer
// build runs several times slower, so a heavy play-through skips there when shorter tests run
// the same code under the sanitizer; the optimised build always runs it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
