#pragma once
// Sheet names as users type them: any case, Czech letters with or without their accents.
#include <string>
#include <string_view>

namespace mapsheets {

// `text` with ASCII letters in upper case, the accented letters of the SMO-5 town names (and
// the other Czech and Slovak ones) in either case replaced by their upper-case base letter,
// blanks and tabs at either end dropped and every inner run of them made one blank. Bytes it
// does not know pass unchanged. "Český  brod 9-7" and "CESKY BROD 9-7" give the same text.
std::string FoldedSheetName(std::string_view text);

} // namespace mapsheets
