#pragma once
// Where the program finds its data files (the ČÚZK grids).
#include <filesystem>
#include <vector>

namespace geodesy {

// Where an installed program's grids lie, from the directory that holds the program: on Linux
// the share/dirudevivuda beside its bin/, on Windows the data/ beside the .exe (as unzipped).
std::filesystem::path InstalledDataFromProgram();

// The folders looked in for the grids, in order: the one the DIRUDEVIVUDA_DATA environment
// variable (UTF-8, may be null) names, alone, when it is set and not empty; else, from the
// directory of the running `executable`, InstalledDataFromProgram() and, on Linux, data/
// beside the program (where the build tree links the source tree's grids). No folder of the
// machine the program was built on is among them.
std::vector<std::filesystem::path> DataDirectoryCandidates(const char* environmentValue,
                                                           const std::filesystem::path& executable);

// The first of the candidates that is a directory; DIRUDEVIVUDA_DATA's folder even when it is
// not (the grids' loader then names the file it misses there). Throws std::runtime_error
// naming every folder looked in when there is none.
std::filesystem::path ChooseDataDirectory(const char* environmentValue,
                                          const std::filesystem::path& executable);

// ChooseDataDirectory for this process's environment and executable.
std::filesystem::path DataDirectory();

} // namespace geodesy
