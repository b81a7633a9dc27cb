#pragma once
// A grid file this program ships, known by its content. A file of the same name with other
// content, damaged or another version of the grid, is refused before any point is converted
// with it: a flipped bit in a grid can move a point by decimetres or give a height of 1e32 m
// and still read as a grid.
#include <filesystem>
#include <string>
#include <string_view>

namespace geodesy {

struct KnownGrid {
    std::string_view FileName;     // in the data directory
    std::string_view Version;      // ČÚZK's name of the grid's version
    std::string_view VersionsStem; // how the file names of every version of the grid start
    std::string_view Sha256;       // of the whole file, as sha256sum prints it
};

// The file's bytes when they are exactly the known grid's; else throws GridFileError naming the
// file. When it is missing, the message names any file of another version of the grid in its
// directory.
std::string RequireKnownGrid(const std::filesystem::path& file, const KnownGrid& known);

} // namespace geodesy
