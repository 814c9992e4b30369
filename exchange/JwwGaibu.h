#pragma once
// The one header a tool built on the exchange library includes: the exchange object TJGdata with
// its records, and the text, number and geometry utilities that go with it.
#include "exchange/TJGdata.h"
#include "util/MyFunc.h"
