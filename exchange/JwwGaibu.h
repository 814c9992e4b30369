#pragma once
// The one header a tool built on the exchange library includes: the exchange object TJGdata with
// its records and named argument values, the library's version, and the text, number and
// geometry utilities that go with it.
#include "exchange/TJGdata.h"
#include "exchange/Version.h"
#include "util/MyFunc.h"
