// Fuzzes the sheet lookup of sjtsk --sheet NAME: the names of the ZM series and SMO-5 and the
// codes of the current series (ZTM in S-JTSK and in ETRS89, TM33 tiles).
//
// The input is the name as typed. A sheet it finds must be found again, the same, by the name
// or code the index writes for it, and by the typed name with blanks and tabs around it; a ZM
// or SMO-5 sheet must have an outline of four corners, or six vertices for a merged pair, all
// finite. Folding a name twice must give what folding it once gave.
#include "cli/sheet_export.h"
#include "mapsheets/sheet_by_name.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view name) {
    std::fprintf(stderr, "sheet_name_fuzz: %s; name [%.*s]\n", what, static_cast<int>(name.size()),
                 name.data());
    std::abort();
}

// The name or code under which the index writes the sheet.
std::string WrittenName(const cli::IndexSheet& sheet) {
    struct Name {
        std::string operator()(const mapsheets::NamedSheet& s) const { return s.Name; }
        std::string operator()(const mapsheets::ZtmSjtskSheet& s) const {
            return mapsheets::ZtmSjtskCode(s);
        }
        std::string operator()(const mapsheets::ZtmEtrs89Sheet& s) const {
            return mapsheets::ZtmEtrs89Code(s);
        }
        std::string operator()(const mapsheets::Tm33Tile& s) const {
            return mapsheets::Tm33TileCode(s);
        }
    };
    return std::visit(Name{}, sheet);
}

bool SameSheet(const cli::IndexSheet& a, const cli::IndexSheet& b) {
    return a.index() == b.index() && WrittenName(a) == WrittenName(b);
}

void CheckOutline(const mapsheets::NamedSheet& sheet, std::string_view name) {
    if (sheet.Outline.size() != 4 && sheet.Outline.size() != 6) {
        Fail("an outline of neither four nor six vertices", name);
    }
    for (const mapsheets::PlanePoint& p : sheet.Outline) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            Fail("an outline vertex that is not finite", name);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::string folded = mapsheets::FoldedSheetName(name);
    if (mapsheets::FoldedSheetName(folded) != folded) {
        Fail("folding a folded name changes it", name);
    }
    const std::optional<cli::IndexSheet> sheet = cli::FindIndexSheet(name);
    const std::optional<cli::IndexSheet> padded =
        cli::FindIndexSheet(" \t" + std::string(name) + "\t ");
    if (sheet.has_value() != padded.has_value() || (sheet && !SameSheet(*sheet, *padded))) {
        Fail("blanks around the name change what it finds", name);
    }
    if (!sheet) {
        return 0;
    }
    const std::string written = WrittenName(*sheet);
    const std::optional<cli::IndexSheet> again = cli::FindIndexSheet(written);
    if (!again || !SameSheet(*sheet, *again)) {
        Fail("the name the index writes does not find the sheet", name);
    }
    if (const auto* named = std::get_if<mapsheets::NamedSheet>(&*sheet)) {
        CheckOutline(*named, name);
    }
    return 0;
}
