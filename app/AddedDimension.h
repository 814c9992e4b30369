#pragma once
// The added dimension: from the nearer outer end of the chain to the indicated point, on the
// chain's dimension line, always outward.

#include <functional>
#include <string>

#include "app/DimOptions.h"

class TJGdata;

enum class AddedDimensionResult {
  Done,               ///< commands emitted into JG's output buffer, ready to be written
  OutOfMemory,        ///< memory ran out while emitting: the buffer is incomplete and must not be
                      ///< written; the chain was moved all the same
  RefusedInside,      ///< the indicated point lies on the chain: nothing emitted, chain unchanged
  RefusedZeroLength,  ///< nothing emitted, but the chain already ends at the indicated point
  RefusedNoPoint,     ///< JG holds no indicated point 1: nothing emitted, chain unchanged
  RefusedNotFinite,   ///< a point, length or place overflowed: nothing emitted, chain unchanged
};

struct AddedDimensionOutcome {
  AddedDimensionResult Result = AddedDimensionResult::Done;
  /// For a refusal, the text of the confirmation box to show; empty otherwise.
  std::u16string Message;
};

/// Adds one dimension to the chain, from its nearer outer end to indicated point 1 of JG, as
/// commands in JG's output buffer; writing the answer is the caller's. When the dimension is
/// emitted, refused for its zero length, or memory ran out, the chain is moved on: its outer ends
/// (left first) and its line point in the current scale, with plg, psc and pjk set to JG's layer
/// group, that group's scale as the host states it, and the axis angle. Any other refusal leaves it
/// as it was. setStatus receives the progress texts for the status label and must repaint it at
/// once; it may be empty. Never throws.
AddedDimensionOutcome AddDimension(const DimOptions& options, TJGdata& JG, ChainState& chain,
                                   const std::function<void(const std::u16string&)>& setStatus);
