#pragma once
// Comparing two complete search results, long doubles bit for bit.
#include "mapsheets/reclist.h"

#include <string>

namespace mapsheets::testing {

// Whether the 80-bit values are the same bits. Only the 10 value bytes are read: the 6 bytes
// of padding that fill a long double to 16 bytes carry nothing.
bool SameBits(long double a, long double b);

// "" when `got` equals `want`: in every series the same Count, and in every slot up to Count
// the same names, partners and positions (bit for bit). SMO-5 records carry no AlongSouth and
// AboveSouth (no SMO-5 sheet has them; the exhaustive search leaves in them whatever its
// 1:10 000 search of this or an earlier point wrote), so those two are compared for ZM series
// only. Otherwise the first difference, in words.
std::string FirstDifference(const SheetResults& want, const SheetResults& got);

} // namespace mapsheets::testing
