#pragma once
// Names for the integer arguments of TJGdata's operations whose numbers mean something other
// than a quantity. The operations keep taking plain int: these are the values to pass. The text
// kinds (TextTag) are in EntityCodes.h, beside the tags they are named after.

#include "exchange/EntityCodes.h"

namespace exchange {

/// The mode argument of S_Col, S_Ltp, S_Mjs, S_PCol, A_Col, A_Ltp, A_Mjs, A_PCol: the number is
/// the host's own colour or line-type number (colours 1 to 9, 10, 101 to 116).
constexpr int kModeHost = 0;
/// The mode argument: the number is an item of a colour or line-type list, converted with
/// GetColorItems / GetLtypeItems (colour items 10 to 25 are 101 to 116; 0 or less the current).
constexpr int kModeListItem = 1;

/// An override argument of S_EntAll / S_EntAllp (and of the S_Ent… operations) that keeps the
/// stored attribute. −1 is the one value that keeps in every position: layer group and layer
/// keep for anything outside 0 to 15, but the other six keep only for exactly −1 (−2 would be
/// written as colour −2).
constexpr int kEntKeep = -1;

}  // namespace exchange
