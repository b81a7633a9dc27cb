#pragma once
// The metadata GDAL writes into a GeoTIFF (its GDAL_METADATA tag): an XML list of named items,
// each for the whole file or for one band.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace geodesy {

// One <Item> of the GDAL_METADATA text: its name, the band it belongs to (sample="..."), or
// none for the whole file, and its text.
struct GridMetadataItem {
    std::string Name;
    std::optional<std::size_t> Band;
    std::string Value;
};

// The <Item name="..." sample="...">text</Item> elements of GDAL's metadata XML, with XML's
// five entities decoded; an item without a band number of one to four digits is the file's.
std::vector<GridMetadataItem> ParseGdalMetadata(const std::string& xml);

} // namespace geodesy
