#pragma once
// qv41.dat, the settings file shared with the sibling tool qv41: 31 lines, one value each, known
// by position alone. TForm1::OpenDatFile and TForm1::SaveDatFile (SettingsFile.cpp) read and
// write it.

#include <string>

/// The text with every CR, LF and NUL turned into a blank, so that a value keeps to its line
/// and cannot shift the lines after it.
std::u16string DatLineValue(std::u16string text);
