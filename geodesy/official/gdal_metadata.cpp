/*
 * Pulls the items out of GDAL's metadata text by plain string search, without an XML parser. For
 * each item the parser finds the tag's end and the closing tag, cuts out the attributes and the
 * text between them, and decodes entities only in the pieces already cut, so that a decoded '<' or
 * quote cannot be taken for markup.
 */
#include "geodesy/official/gdal_metadata.h"

#include <utility>

namespace geodesy {

namespace {

std::string DecodeEntities(std::string text) {
    // The ampersand must stay last: "&amp;lt;" then ends as the text "&lt;", whereas decoding it
    // first would go on to give "<".
    const std::pair<const char*, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    for (const auto& [entity, character] : entities) {
        const std::string name(entity);
        // The search resumes after the character just written, so a decoded '&' never starts
        // another entity.
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + 1)) {
            text.replace(at, name.size(), 1, character);
        }
    }
    return text;
}

std::optional<std::string> Attribute(const std::string& attributes, const std::string& name) {
    // The leading space keeps "name" from matching the tail of a longer attribute name.
    const std::string opening = " " + name + "=\"";
    const std::size_t start = attributes.find(opening);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t valueStart = start + opening.size();
    const std::size_t end = attributes.find('"', valueStart);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return DecodeEntities(attributes.substr(valueStart, end - valueStart));
}

// A band number of one to four digits; anything else names no band.
std::optional<std::size_t> BandNumber(const std::string& text) {
    // Digits only and at most four of them, so stoul can neither throw nor overflow; "0012" gives
    // 12.
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoul(text);
}

} // namespace

std::vector<GridMetadataItem> ParseGdalMetadata(const std::string& xml) {
    std::vector<GridMetadataItem> items;
    for (std::size_t at = xml.find("<Item"); at != std::string::npos;
         at = xml.find("<Item", at + 1)) {
        const std::size_t tagEnd = xml.find('>', at);
        const std::size_t close = xml.find("</Item>", at);
        // A cut-off item ends the parse, and the items read before it are still returned.
        if (tagEnd == std::string::npos || close == std::string::npos || close < tagEnd) {
            break;
        }
        // 5 is the length of "<Item"; the space after it is kept because Attribute looks for it.
        const std::string attributes = xml.substr(at + 5, tagEnd - at - 5);
        GridMetadataItem item;
        item.Name = Attribute(attributes, "name").value_or("");
        item.Band = BandNumber(Attribute(attributes, "sample").value_or(""));
        item.Value = DecodeEntities(xml.substr(tagEnd + 1, close - tagEnd - 1));
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace geodesy
