#pragma once
// All text, number, geometry and formatting utilities in one include.
#include "util/geometry.h"
#include "util/number_text.h"
#include "util/platform.h"
#include "util/text.h"
#include "util/value_format.h"
