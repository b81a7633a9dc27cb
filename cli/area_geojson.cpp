/*
 * Turns GeoJSON text or a W,S,E,N box into labelled polygons in one coordinate system, or into a
 * text saying why that cannot be done. For GeoJSON the system is settled first, from the crs
 * member, the caller's choice or the default, because it decides how each position is read.
 * ReadRoot then walks down to the geometries and hands them to a Reader, which gathers polygons
 * until Take moves them out. The helpers on this path refuse by throwing a Refusal, which
 * ReadGeoJsonArea turns into its returned text; BoxArea returns its refusals directly.
 */
#include "cli/area_geojson.h"

#include "conversion/number_format.h"
#include "conversion/parse_number.h"
#include "mapsheets/area_faults.h"
#include "support/utf8_text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace cli {

using mapsheets::AreaPolygon;
using mapsheets::AreaSystem;
using mapsheets::PlaneVertex;
using mapsheets::Ring;

namespace {

// Numbers read to long double (strtold, with the full stop whatever the locale).
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, long double>;

// Why the text is no area; thrown inside this file only, caught by ReadGeoJsonArea.
struct Refusal {
    // Reaches the caller unchanged, so new texts should follow the others: lower case at the start
    // and no full stop.
    std::string Why;
};

// A missing type, or one that is not a string, gives an empty text, which matches none of the
// types asked for. The library's find returns end() on a value that is no object, so a number or a
// list can be passed too.
std::string TypeOf(const Json& object) {
    const auto type = object.find("type");
    return type != object.end() && type->is_string() ? type->get<std::string>() : "";
}

// The system a "crs" member names, in the older GeoJSON's form
// {"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::5514"}}.
std::optional<AreaSystem> SystemOfCrs(const Json& root) {
    // A missing or null crs leaves the choice to the caller. One of an unexpected shape leaves the
    // name empty and ends in the refusal below.
    const auto crs = root.find("crs");
    if (crs == root.end() || crs->is_null()) {
        return std::nullopt;
    }
    std::string name;
    // Each level is tested before it is read, because operator[] on a const object must not be
    // asked for a key that is absent.
    if (crs->is_object() && crs->contains("properties") && (*crs)["properties"].is_object() &&
        (*crs)["properties"].contains("name") && (*crs)["properties"]["name"].is_string()) {
        name = (*crs)["properties"]["name"].get<std::string>();
    }
    // The code is what follows the last colon: "urn:ogc:def:crs:EPSG::5514" gives "5514". Without
    // a colon npos + 1 wraps round to 0 and the whole name is the code.
    const std::string code = name.substr(name.find_last_of(':') + 1);
    // The three codes share one system: WGS 84 positions are taken as ETRS89 ones with no
    // transformation.
    if (code == "CRS84" || code == "4258" || code == "4326") {
        return AreaSystem::Etrs89;
    }
    // The code does not settle the signs; Position looks at the numbers themselves.
    if (code == "5514" || code == "5513") {
        return AreaSystem::Sjtsk;
    }
    throw Refusal{"its crs '" + support::ShownText(name) +
                  "' is none of EPSG:4258 (ETRS89), EPSG:4326, CRS84 or EPSG:5514 (S-JTSK)"};
}

// Polygons and Labels grow together, one entry each per polygon, so the same index finds a polygon
// and its name.
class Reader {
public:
    explicit Reader(AreaSystem system) : system_(system) {}

    // Callable only on an rvalue, as it moves the gathered input out and leaves the Reader spent.
    // An empty list of features or of polygons passes the earlier steps and is refused here.
    AreaInput Take() && {
        if (input_.Area.Polygons.empty()) {
            throw Refusal{"it holds no polygon"};
        }
        input_.Area.System = system_;
        return std::move(input_);
    }

    // A Polygon or MultiPolygon geometry; `label` names it (a feature), `many` tells whether
    // the file holds more than one feature.
    void Geometry(const Json& geometry, const std::string& owner) {
        // An empty owner means a bare geometry or a single Feature, and the messages then leave
        // the owner out.
        const std::string type = TypeOf(geometry);
        const auto coordinates = geometry.find("coordinates");
        if ((type != "Polygon" && type != "MultiPolygon") || coordinates == geometry.end()) {
            throw Refusal{owner.empty() ? "it holds no Polygon, MultiPolygon, Feature or "
                                          "FeatureCollection"
                                        : owner + " is no Polygon or MultiPolygon" +
                                              (type.empty() ? "" : " (a " + type + ")")};
        }
        const std::string base = owner.empty() ? "" : " of " + owner;
        if (type == "Polygon") {
            Polygon(*coordinates, owner.empty() ? "the polygon" : owner);
            return;
        }
        if (!coordinates->is_array()) {
            throw Refusal{"the coordinates" + base + " are not a list of polygons"};
        }
        // Labels count from 1: the second polygon of the third feature is "polygon 2 of feature
        // 3".
        for (std::size_t k = 0; k < coordinates->size(); ++k) {
            Polygon((*coordinates)[k], "polygon " + std::to_string(k + 1) + base);
        }
    }

private:
    void Polygon(const Json& rings, const std::string& label) {
        if (!rings.is_array() || rings.empty()) {
            throw Refusal{label + " has no rings"};
        }
        AreaPolygon polygon;
        for (std::size_t r = 0; r < rings.size(); ++r) {
            polygon.Rings.push_back(RingOf(rings[r], mapsheets::RingName(r) + " of " + label));
        }
        input_.Area.Polygons.push_back(std::move(polygon));
        input_.Labels.push_back(label);
    }

    Ring RingOf(const Json& positions, const std::string& label) const {
        // Four is the least because the closing position counts: a triangle is written A, B, C, A.
        if (!positions.is_array() || positions.size() < 4) {
            throw Refusal{label + " is not a list of at least four positions"};
        }
        Ring ring;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const PlaneVertex p = Position(positions[k], label, k);
            // Repeated neighbours are dropped, so the ring can be shorter than the list: A, B, B,
            // C, A is gathered as A, B, C, A and returned as A, B, C.
            if (ring.empty() || !(ring.back() == p)) {
                ring.push_back(p);
            }
        }
        // The ends are compared as Position returns them, after any change of sign.
        if (!(Position(positions.front(), label, 0) ==
              Position(positions.back(), label, positions.size() - 1))) {
            throw Refusal{label + " is not closed (its last position is not its first)"};
        }
        // The last vertex now equals the first, and rings are kept without that repeat.
        ring.pop_back();
        return ring;
    }

    PlaneVertex Position(const Json& position, const std::string& label, std::size_t k) const {
        const std::string where = "position " + std::to_string(k + 1) + " of " + label;
        // Numbers after the second, such as a height, are ignored.
        if (!position.is_array() || position.size() < 2 || !position[0].is_number() ||
            !position[1].is_number()) {
            throw Refusal{where + " is not a pair of numbers"};
        }
        const long double a = position[0].get<long double>();
        const long double b = position[1].get<long double>();
        if (!std::isfinite(a) || !std::isfinite(b)) {
            throw Refusal{where + " is not finite"};
        }
        if (system_ == AreaSystem::Etrs89) {
            return {a, b};
        }
        // Both numbers are turned positive, so -740000, -1040000 becomes Y 740000, X 1040000. A
        // zero or a pair of mixed signs fits neither case and is refused.
        if (a < 0.0L && b < 0.0L) {
            return {-a, -b};
        }
        if (a > 0.0L && b > 0.0L) {
            return {a, b};
        }
        throw Refusal{where + " is no S-JTSK point (-Y, -X or Y, X, both of one sign)"};
    }

    AreaSystem system_;
    AreaInput input_;
};

// A single bad feature refuses the whole text. A root of an unknown type falls through to
// Geometry, which refuses it.
void ReadRoot(const Json& root, Reader& reader) {
    const std::string type = TypeOf(root);
    if (type == "FeatureCollection") {
        const auto features = root.find("features");
        if (features == root.end() || !features->is_array()) {
            throw Refusal{"its FeatureCollection has no list of features"};
        }
        for (std::size_t k = 0; k < features->size(); ++k) {
            const Json& feature = (*features)[k];
            const std::string name = "feature " + std::to_string(k + 1);
            if (!feature.is_object() || TypeOf(feature) != "Feature") {
                throw Refusal{name + " is no Feature"};
            }
            const auto geometry = feature.find("geometry");
            // GeoJSON allows a feature with a null geometry, but an area cannot be made from one.
            if (geometry == feature.end() || geometry->is_null()) {
                throw Refusal{name + " has no geometry"};
            }
            reader.Geometry(*geometry, name);
        }
        return;
    }
    if (type == "Feature") {
        const auto geometry = root.find("geometry");
        if (geometry == root.end() || geometry->is_null()) {
            throw Refusal{"its feature has no geometry"};
        }
        reader.Geometry(*geometry, "");
        return;
    }
    reader.Geometry(root, "");
}

} // namespace

AreaReading ReadGeoJsonArea(std::string_view text, std::optional<AreaSystem> system) {
    try {
        Json root;
        try {
            root = Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error& error) {
            // "[json.exception.parse_error.101] parse error at line 1, ...": the part after the
            // bracket.
            const std::string what = error.what();
            const std::size_t end = what.find("] ");
            return "it is not JSON: " + (end == std::string::npos ? what : what.substr(end + 2));
        }
        if (!root.is_object()) {
            return std::string("it holds no GeoJSON object");
        }
        const std::optional<AreaSystem> named = SystemOfCrs(root);
        // Only two differing answers are a contradiction; if one is absent the other holds, and
        // with neither the system is ETRS89.
        if (named && system && *named != *system) {
            return std::string("its crs contradicts --area-system");
        }
        Reader reader(named.value_or(system.value_or(AreaSystem::Etrs89)));
        ReadRoot(root, reader);
        return std::move(reader).Take();
    } catch (const Refusal& refusal) {
        return refusal.Why;
    }
}

AreaReading BoxArea(std::string_view text, AreaSystem system) {
    std::vector<long double> values;
    std::string_view rest = text;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Without a further comma the position is npos, and substr then takes all that is left.
        const std::string_view field = rest.substr(0, comma);
        const trmap::ParsedNumber number = trmap::ParseNumber(field);
        if (field.empty() || number.ErrorPosition != 0 || !std::isfinite(number.Value)) {
            break;
        }
        values.push_back(number.Value);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    const std::string expected = "--bbox takes W,S,E,N, four numbers, not '" +
                                 support::ShownText(text) + "'";
    if (values.size() != 4 || rest.find(',') != std::string_view::npos) {
        return expected;
    }
    long double west = values[0], south = values[1], east = values[2], north = values[3];
    if (system == AreaSystem::Sjtsk) {
        const bool negative = west < 0 && south < 0 && east < 0 && north < 0;
        const bool positive = west > 0 && south > 0 && east > 0 && north > 0;
        if (!negative && !positive) {
            return "--bbox in S-JTSK takes four negative (EPSG:5514) or four positive numbers, "
                   "not '" +
                   support::ShownText(text) + "'";
        }
        // The change of sign also reverses the order: W -750000 and E -740000 become 750000 and
        // 740000. The minima and maxima below put them right again.
        if (negative) {
            west = -west, south = -south, east = -east, north = -north;
        }
    } else if (!(west < east && south < north)) {
        // The comparisons are strict, so a box without width or height, such as 14,50,14,51, is
        // refused as well.
        return "--bbox takes W,S,E,N with W below E and S below N, not '" +
               support::ShownText(text) + "'";
    }
    const mapsheets::PlaneBox box{fminl(west, east), fmaxl(west, east), fminl(south, north),
                                  fmaxl(south, north)};
    AreaInput input;
    input.Area.System = system;
    input.Area.Polygons.push_back({{mapsheets::BoxRing(box)}});
    // The box needs a label like any polygon, to keep the two lists equally long.
    input.Labels.push_back("the box");
    return input;
}

// In ETRS89 U is the longitude and V the latitude, in degrees, where seven decimals are about a
// centimetre on the ground; in S-JTSK they are Y and X in metres, to the millimetre.
std::string VertexText(const PlaneVertex& vertex, AreaSystem system) {
    if (system == AreaSystem::Etrs89) {
        return trmap::FixedText(vertex.U, 0, 7) + " E, " + trmap::FixedText(vertex.V, 0, 7) +
               " N";
    }
    return "Y " + trmap::FixedText(vertex.U, 0, 3) + ", X " + trmap::FixedText(vertex.V, 0, 3);
}

} // namespace cli
