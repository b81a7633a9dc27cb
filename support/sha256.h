#pragma once
// SHA-256 (FIPS 180-4), by which the program knows the grid files it ships. Written here rather
// than taken from a crypto library: the Windows programs link every library statically, and the
// ones Debian offers for it would add a cross-built dependency and a licence of their own to the
// zip for one small, fixed function.
#include <string>
#include <string_view>

namespace support {

// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits, as sha256sum prints it.
std::string Sha256Hex(std::string_view bytes);

} // namespace support
