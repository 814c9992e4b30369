#pragma once
// Resource identifiers shared by qv42.rc and the code.

#define IDI_QV42 1
