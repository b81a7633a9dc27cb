/*
 * Turns the text of one point line into a computed point or the message of its failure. The
 * splitter cuts a line into views and reports the separator, which settles whether a comma inside
 * a number is its decimal point. The fields are then checked by count, copied into the entry texts
 * and passed to the compute action. Splitting and converting are separate calls: the caller splits
 * first, takes off an ID if there is one, and hands over the remaining fields with the comma rule.
 * Nothing is kept between lines except what the caller passes in again.
 */
#include "batch/point_line.h"

#include "conversion/chain.h"
#include "mapsheets/reclist.h"

#include <algorithm>

namespace batch {
namespace {

// Only space and tab count as blank; any other character, a carriage return included, is content.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the same characters, not a copy. Text of blanks alone gives an empty
// view, as the second loop stops at `first`.
std::string_view Trimmed(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// Calls add(field) for every field, in order.
template <class Add> void SplitAt(std::string_view line, char separator, Add add) {
    while (true) {
        const std::size_t end = line.find(separator);
        // Without a further separator `end` is npos, and substr then takes the whole rest. The
        // last field is added before the return, so "15;" gives "15" and an empty field.
        add(Trimmed(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return;
        }
        line.remove_prefix(end + 1);
    }
}

template <class Add> void SplitAtBlanks(std::string_view line, Add add) {
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        // Blanks at the end of the line lead here, so they add no empty field.
        if (i == line.size()) {
            return;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        add(line.substr(start, i - start));
    }
}

// The semicolon is looked for first so that decimal commas survive: "14,4;50,1" gives "14,4" and
// "50,1", where splitting at commas would give "14", "4;50" and "1".
template <class Add> FieldSeparator ForEachField(std::string_view line, Add add) {
    if (line.find(';') != std::string_view::npos) {
        SplitAt(line, ';', add);
        return FieldSeparator::Semicolon;
    }
    if (line.find(',') != std::string_view::npos) {
        SplitAt(line, ',', add);
        return FieldSeparator::Comma;
    }
    SplitAtBlanks(line, add);
    return FieldSeparator::Blanks;
}

// The decimal commas of a number's text as the decimal points that ParseNumber reads.
void WithDecimalPoints(std::string& number) {
    std::replace(number.begin(), number.end(), ',', '.');
}

std::size_t AngleFieldCount(trmap::AngleFormat format) {
    return format == trmap::AngleFormat::Dms ? 6 : 2;
}

// An absent WGS84 height reads as 0 m.
std::string_view HeightText(std::span<const std::string_view> fields, std::size_t angleFields) {
    return fields.size() > angleFields ? fields[angleFields] : std::string_view("0");
}

PointFailure MessageFailure(trmap::ComputeMessage message) {
    return PointFailure{std::string(trmap::ComputeMessageText(message))};
}

// The compute action on the entry texts; whatever it refuses or raises is the line's failure.
// Without --full no sheet is written, and only whether the point lies on one matters.
std::optional<PointFailure> ConvertEntryInto(ConvertedPoint& point, const trmap::EntryTexts& texts,
                                             trmap::AngleFormat format, const BatchOptions& options,
                                             const geodesy::OfficialGrids* grids) {
    const trmap::SheetSearch search =
        options.Full ? trmap::SheetSearch::EverySeries : trmap::SheetSearch::OnSomeSheet;
    // Only these two overflow exceptions become the line's failure; any other exception passes on
    // to the caller.
    try {
        const std::optional<trmap::ComputeMessage> message =
            trmap::ComputePointInto(point, format, options.System, texts, grids, search);
        if (message) {
            return MessageFailure(*message);
        }
        return std::nullopt;
    } catch (const trmap::FloatingPointOverflow& overflow) {
        return PointFailure{overflow.what()};
    } catch (const mapsheets::SheetOverflow& overflow) {
        return PointFailure{overflow.what()};
    }
}

} // namespace

bool IsSkippedLine(std::string_view line) {
    const std::string_view content = Trimmed(line);
    // The test for empty comes first because front() must not be called on an empty view.
    return content.empty() || content.front() == '#';
}

// Scans the first field character by character and stops at the first one that no plain number
// has. "1.2.3" is an ID because of its second point, and so is "1e5" because of the letter.
bool StartsWithId(std::string_view line) {
    std::vector<std::string_view> fields;
    const bool decimalComma = TakesDecimalComma(SplitFieldViews(line, fields));
    if (fields.empty()) {
        return false;
    }
    std::string_view first = fields.front();
    // One sign at most is taken off, so "--5" still meets a '-' in the loop and counts as an ID.
    if (!first.empty() && (first.front() == '+' || first.front() == '-')) {
        first.remove_prefix(1);
    }
    bool digit = false;
    bool point = false;
    for (const char c : first) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || (decimalComma && c == ',')) && !point) {
            point = true;
        } else {
            return true;
        }
    }
    // A first field without a digit is an ID too: an empty one, as in ";15;50", or a lone "+" or
    // ".".
    return !digit;
}

// The views point into the characters of `line`, which must outlive their use.
FieldSeparator SplitFieldViews(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    return ForEachField(line, [&fields](std::string_view field) { fields.push_back(field); });
}

std::optional<trmap::EntryTexts> EntryTextsFromFieldViews(std::span<const std::string_view> fields,
                                                          trmap::AngleFormat format,
                                                          trmap::InputSystem system,
                                                          bool decimalComma) {
    const std::size_t angleFields = AngleFieldCount(format);
    const bool takesHeight = trmap::TakesHeight(system);
    // Degrees, minutes and seconds thus take 6 fields, or 7 with a height; decimal fields number
    // 2, or 3 with a height. This check also guards the indexing below.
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
    // The commas are replaced in the copied texts, since the views are read-only. Entries the
    // format leaves unfilled go through the loop as well.
    if (decimalComma) {
        for (std::string* number :
             {&texts.Edit1, &texts.Edit2, &texts.Edit3, &texts.Edit8, &texts.Edit9, &texts.Edit10,
              &texts.Edit11, &texts.Edit12, &texts.Edit13}) {
            WithDecimalPoints(*number);
        }
    }
    return texts;
}

std::optional<PointFailure> ConvertFieldViewsInto(ConvertedPoint& point,
                                                  std::span<const std::string_view> fields,
                                                  const BatchOptions& options,
                                                  const geodesy::OfficialGrids* grids,
                                                  bool decimalComma) {
    // Six fields or more can only be degrees, minutes and seconds.
    const trmap::AngleFormat format = !options.FormatByFieldCount ? options.Format
                                      : fields.size() >= AngleFieldCount(trmap::AngleFormat::Dms)
                                          ? trmap::AngleFormat::Dms
                                          : trmap::AngleFormat::Decimal;
    // With the format chosen by count, 4 or 5 fields are taken as decimal and 8 as degrees,
    // minutes and seconds; neither fits its format, so both end in the failure below.
    const std::optional<trmap::EntryTexts> texts =
        EntryTextsFromFieldViews(fields, format, options.System, decimalComma);
    if (!texts) {
        // A wrong number of fields counts as wrong or missing values.
        return MessageFailure(trmap::ComputeMessage::InvalidValues);
    }
    return ConvertEntryInto(point, *texts, format, options, grids);
}

} // namespace batch
