/*
 * Assigns the fields of one line to entry texts by position, once their count is known to fit the
 * format and system. The overload for strings only makes views, which borrow from the caller's
 * strings, and the overload for views does the work. Nothing is parsed here, so a field that is no
 * number passes through.
 */
#include "cli/point_entry.h"

namespace sjtsk {
namespace {

std::size_t AngleFieldCount(trmap::AngleFormat format) {
    return format == trmap::AngleFormat::Dms ? 6 : 2;
}

// An absent WGS84 height reads as 0 m.
std::string_view HeightText(std::span<const std::string_view> fields, std::size_t angleFields) {
    return fields.size() > angleFields ? fields[angleFields] : std::string_view("0");
}

} // namespace

std::optional<trmap::EntryTexts> EntryTextsFromFields(const std::vector<std::string>& fields,
                                                      trmap::AngleFormat format,
                                                      trmap::InputSystem system) {
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    return EntryTextsFromFieldViews(views, format, system);
}

std::optional<trmap::EntryTexts> EntryTextsFromFieldViews(std::span<const std::string_view> fields,
                                                          trmap::AngleFormat format,
                                                          trmap::InputSystem system) {
    const std::size_t angleFields = AngleFieldCount(format);
    const bool takesHeight = trmap::TakesHeight(system);
    // Dms accepts 6 fields, or 7 where the system takes a height; the other format accepts 2 or 3.
    // The indexing below relies on this check.
    const bool countFits =
        fields.size() == angleFields || (takesHeight && fields.size() == angleFields + 1);
    if (!countFits) {
        return std::nullopt;
    }
    trmap::EntryTexts texts;
    if (format == trmap::AngleFormat::Dms) {
        texts.Edit1 = fields[0];
        texts.Edit2 = fields[1];
        texts.Edit3 = fields[2];
        texts.Edit8 = fields[3];
        texts.Edit9 = fields[4];
        texts.Edit10 = fields[5];
    } else {
        texts.Edit11 = fields[0];
        texts.Edit12 = fields[1];
    }
    if (takesHeight) {
        texts.Edit13 = HeightText(fields, angleFields);
    }
    return texts;
}

} // namespace sjtsk
