#pragma once
// TEV_ADDRESS_SANITIZER is 1 in a build under AddressSanitizer, else 0.
// GCC says so with __SANITIZE_ADDRESS__; clang (before 17) only answers
// __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define TEV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEV_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef TEV_ADDRESS_SANITIZER
#define TEV_ADDRESS_SANITIZER 0
#endif
