#pragma once
// Version of the exchange library. The CMake package takes its version from the three numbers
// below, so find_package(JwwExchange 1.0 CONFIG) and the code always agree.
#define JWW_EXCHANGE_VERSION_MAJOR 1
#define JWW_EXCHANGE_VERSION_MINOR 0
#define JWW_EXCHANGE_VERSION_PATCH 0

/// One number for comparisons in #if: 10000 * major + 100 * minor + patch (1.0.0 is 10000).
#define JWW_EXCHANGE_VERSION                                               \
  (JWW_EXCHANGE_VERSION_MAJOR * 10000 + JWW_EXCHANGE_VERSION_MINOR * 100 + \
   JWW_EXCHANGE_VERSION_PATCH)

#define JWW_EXCHANGE_STRINGIZE_(x) #x
#define JWW_EXCHANGE_STRINGIZE(x) JWW_EXCHANGE_STRINGIZE_(x)
/// "1.0.0"
#define JWW_EXCHANGE_VERSION_STRING                                                  \
  JWW_EXCHANGE_STRINGIZE(JWW_EXCHANGE_VERSION_MAJOR)                                 \
  "." JWW_EXCHANGE_STRINGIZE(JWW_EXCHANGE_VERSION_MINOR) "." JWW_EXCHANGE_STRINGIZE( \
      JWW_EXCHANGE_VERSION_PATCH)
