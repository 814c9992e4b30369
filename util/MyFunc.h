#pragma once
// All text, number, geometry and formatting utilities in one include.
#include "util/Geometry.h"
#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Text.h"
#include "util/ValueFormat.h"
