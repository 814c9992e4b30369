#pragma once
// Where each value stands in the settings file qv41.dat, counted from 0, for tests that build or
// read that file line by line: the names of the tool's own table of the file's lines.

#include "app/SettingsFile.h"

namespace testsupport {

namespace settings = ::datline;

}  // namespace testsupport
