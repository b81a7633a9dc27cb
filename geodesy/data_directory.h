#pragma once
// Where the program finds its data files (the ČÚZK grids).
#include <filesystem>

namespace geodesy {

// Where an installed program's grids lie, from the directory that holds the program: on Linux
// the share/dirudevivuda beside its bin/, on Windows the data/ beside the .exe (as unzipped).
std::filesystem::path InstalledDataFromProgram();

// The first of: the DIRUDEVIVUDA_DATA environment variable when set and not empty;
// <directory of the running executable>/InstalledDataFromProgram() when it exists; the data/
// directory of the source tree this program was built from.
std::filesystem::path DataDirectory();

// The same choice for given inputs; environmentValue (UTF-8) may be null.
std::filesystem::path ChooseDataDirectory(const char* environmentValue,
                                          const std::filesystem::path& executable,
                                          const std::filesystem::path& sourceData);

} // namespace geodesy
