#pragma once
// The added dimension: from the nearer outer end of the chain to the indicated point, on the
// chain's dimension line, always outward.

#include <functional>
#include <string>

#include "app/DimOptions.h"
#include "exchange/EntityCodes.h"

class TJGdata;

/// Attribute "z3" goes before every entity of the dimension.
constexpr int kDimensionAttr = exchange::kAttr3;

enum class AddedDimensionResult {
  Done,               ///< commands emitted and the exchange file written
  WriteFailed,        ///< as Done, but the exchange file could not be replaced (the host keeps
                      ///< its own); the run goes on as for Done, nothing is shown
  RefusedInside,      ///< the indicated point lies on the chain: nothing emitted, chain unchanged
  RefusedZeroLength,  ///< nothing emitted, but the chain already ends at the indicated point
};

struct AddedDimensionOutcome {
  AddedDimensionResult result = AddedDimensionResult::Done;
  /// For a refusal, the text of the confirmation box to show; empty otherwise.
  std::u16string message;
};

/// Adds one dimension to the chain, from its nearer outer end to indicated point 1 of JG, and
/// writes JG's output buffer to tempFilePath. Unless the point lies inside the chain, the chain
/// is moved on before anything else can refuse: its outer ends (left first) and its line point
/// in the current scale, with plg, psc and pjk set to JG's layer group, its scale and axis angle.
/// setStatus receives the progress texts for the status label and must repaint it at once; it
/// may be empty. Never throws.
AddedDimensionOutcome AddDimension(const DimOptions& options, TJGdata& JG, ChainState& chain,
                                   const std::u16string& tempFilePath,
                                   const std::function<void(const std::u16string&)>& setStatus);
