#pragma once
// The fields of one input line as the texts of the window's entry fields.
#include "conversion/input.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sjtsk {

// How many fields a line holds: longitude and latitude (one field each in decimal degrees,
// three each in degrees, minutes, seconds), then for WGS84 and ETRS89 an optional height in
// metres. Plane input reads Y and X (metres) and an optional height as decimal fields.
// Nothing when the count does not fit the format and system.
std::optional<trmap::EntryTexts> EntryTextsFromFields(const std::vector<std::string>& fields,
                                                      trmap::AngleFormat format,
                                                      trmap::InputSystem system);
// The same from views of the fields.
std::optional<trmap::EntryTexts> EntryTextsFromFieldViews(std::span<const std::string_view> fields,
                                                          trmap::AngleFormat format,
                                                          trmap::InputSystem system);

} // namespace sjtsk
