#pragma once
// Which sanitizer a test is built with, for the few tests that must know: the address
// sanitizer runs several times slower and holds freed memory back for a while, and a sanitizer
// that owns malloc must not have it replaced.

#if defined(__SANITIZE_ADDRESS__)
#define WATTMERE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WATTMERE_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(WATTMERE_ADDRESS_SANITIZER) || defined(__SANITIZE_THREAD__)
#define WATTMERE_SANITIZER_OWNS_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define WATTMERE_SANITIZER_OWNS_MALLOC 1
#endif
#endif

namespace wattmere::testing {

#ifdef WATTMERE_ADDRESS_SANITIZER
inline constexpr bool underAddressSanitizer = true;
#else
inline constexpr bool underAddressSanitizer = false;
#endif

} // namespace wattmere::testing
