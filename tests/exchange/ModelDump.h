#pragma once
// A readable text of everything a TJGdata holds that the reader fills (all but MojiCode and the
// output buffers), one item per line, so two models can be compared with a readable difference.
#include <string>

#include "exchange/TJGdata.h"

namespace exchangetest {

std::string DumpModel(const TJGdata& g);

}  // namespace exchangetest
