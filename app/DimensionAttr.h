#pragma once
// The attribute every entity of the added dimension carries: the dimension line, its extension
// lines, the value text and the end markers alike.

#include "exchange/EntityCodes.h"

/// Attribute "z3" goes before every entity of the dimension.
constexpr int kDimensionAttr = exchange::kAttr3;
