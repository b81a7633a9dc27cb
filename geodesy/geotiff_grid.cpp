/*
 * Turns the bytes of a stripped GeoTIFF of 32-bit floats into a GeotiffGrid and interpolates in
 * its bands. LoadGeotiffGrid reads the file whole; libtiff then reads those bytes through the
 * MemoryFile callbacks, and ReadGeotiffGrid fills the grid from the open handle. The layout has to
 * be read before the samples, whose buffers are sized by it. A file that cannot be used ends in a
 * GridFileError naming it, while an interpolation without an answer returns an empty optional.
 * Interpolation first turns the position into a fractional column and row, then weighs the four or
 * nine nodes around it.
 */
#include "geodesy/geotiff_grid.h"

#include "support/utf8_path.h"

#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>
#include <utility>

namespace geodesy {

using support::Utf8Name;

namespace {

// GeoTIFF and GDAL tags.
constexpr ttag_t ModelPixelScaleTag = 33550;
constexpr ttag_t ModelTiepointTag = 33922;
constexpr ttag_t GeoKeyDirectoryTag = 34735;
constexpr ttag_t GdalMetadataTag = 42112;
constexpr ttag_t GdalNoDataTag = 42113;
// GTRasterTypeGeoKey and its value for a tiepoint at the centre of a node.
constexpr std::uint16_t RasterTypeGeoKey = 1025;
constexpr std::uint16_t RasterPixelIsPoint = 2;
// More samples than this are not a grid of ours, whatever the header says.
constexpr std::size_t MaximumSamples = std::size_t{1} << 26;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw GridFileError("grid file " + Utf8Name(file) + ": " + what);
}

// libtiff reports through handlers; the first error is kept for the message, warnings (such as
// the GeoTIFF tags it does not know by name) are dropped.
struct LibtiffReport {
    std::string FirstError;
};

// Called by libtiff, possibly several times for one failure; later messages are ignored because
// the first is nearest to the cause. The text is cut to 511 characters by vsnprintf.
int KeepFirstError(TIFF*, void* report, const char*, const char* format, va_list arguments) {
    auto* r = static_cast<LibtiffReport*>(report);
    if (r->FirstError.empty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        r->FirstError = text;
    }
    // A non-zero return tells libtiff the message is dealt with, so its global handlers, which may
    // print to stderr, are not called as well.
    return 1;
}

int DropWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

struct OptionsFreer {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// The bytes of a file in memory, as libtiff reads a file through its client procedures.
struct MemoryFile {
    std::string_view Bytes;
    toff_t Position = 0;
};

// Copies what is left when fewer than `size` bytes remain, and returns 0 at or past the end. The
// position can lie past the end, since SeekMemory does not limit it, so it is compared before the
// subtraction below, which would otherwise wrap.
tmsize_t ReadMemory(thandle_t handle, void* buffer, tmsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (size < 0 || file->Position >= file->Bytes.size()) {
        return 0;
    }
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(size), file->Bytes.size() - file->Position);
    std::memcpy(buffer, file->Bytes.data() + file->Position, count);
    file->Position += count;
    return static_cast<tmsize_t>(count);
}

// libtiff wants a write procedure even for a file opened to read; zero bytes written counts as a
// failed write.
tmsize_t RefuseWrite(thandle_t, void*, tmsize_t) {
    return 0;
}

toff_t SeekMemory(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    toff_t base = 0;
    if (whence == SEEK_CUR) {
        base = file->Position;
    } else if (whence == SEEK_END) {
        base = file->Bytes.size();
    }
    // toff_t is unsigned, so a negative offset arrives as a large number and the sum wraps round
    // to the right place: position 10 with an offset of -4 gives 6.
    file->Position = base + offset;
    return file->Position;
}

// Nothing to release: the bytes belong to the caller of ReadGeotiffGrid. Zero means success.
int CloseMemory(thandle_t) {
    return 0;
}

toff_t SizeOfMemory(thandle_t handle) {
    return static_cast<MemoryFile*>(handle)->Bytes.size();
}

int MapNothing(thandle_t, void**, toff_t*) {
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

// The handle keeps the addresses of `bytes` and `report`, so both must outlive it. The options are
// needed only during the opening and are freed on return. The result is null when libtiff rejects
// the header, with the reason in `report`.
TiffFile OpenTiff(const std::filesystem::path& file, MemoryFile& bytes, LibtiffReport& report) {
    const std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepFirstError, &report);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), DropWarning, nullptr);
    // In the mode, "r" is for reading and "m" turns memory mapping off, in line with MapNothing,
    // so that data comes through ReadMemory.
    return TiffFile(TIFFClientOpenExt(Utf8Name(file).c_str(), "rm", &bytes, ReadMemory, RefuseWrite,
                                      SeekMemory, CloseMemory, SizeOfMemory, MapNothing,
                                      UnmapNothing, options.get()));
}

// A tag libtiff does not know by name comes back as a count and a pointer.
template <typename T> std::vector<T> TagValues(TIFF* tiff, ttag_t tag) {
    // TIFFGetField is variadic and cannot check its arguments, so T has to be the type in which
    // the tag's values are stored: double for the scale and tiepoint, 16-bit for the geokeys, char
    // for text.
    std::uint32_t count = 0;
    T* values = nullptr;
    if (TIFFGetField(tiff, tag, &count, &values) != 1 || values == nullptr) {
        return {};
    }
    // Copied, because the array belongs to libtiff and goes when the handle is closed. An absent
    // tag gives an empty vector, which callers treat as "not there".
    return std::vector<T>(values, values + count);
}

std::string TagText(TIFF* tiff, ttag_t tag) {
    const std::vector<char> text = TagValues<char>(tiff, tag);
    std::string value(text.begin(), text.end());
    // The count of a text tag includes its terminating NUL. Left in place, it would make
    // ParseNoData see something after the number and reject the file.
    while (!value.empty() && value.back() == '\0') {
        value.pop_back();
    }
    return value;
}

bool NodesAtPixelCentres(TIFF* tiff) {
    // Header of four shorts, then keys of four: id, location, count, value.
    const std::vector<std::uint16_t> keys = TagValues<std::uint16_t>(tiff, GeoKeyDirectoryTag);
    for (std::size_t k = 4; k + 3 < keys.size(); k += 4) {
        // A location of 0 means the value stands in the key itself, in the fourth short; otherwise
        // that short would be an offset into another tag.
        if (keys[k] == RasterTypeGeoKey && keys[k + 1] == 0) {
            return keys[k + 3] == RasterPixelIsPoint;
        }
    }
    return false; // GeoTIFF's default, PixelIsArea
}

std::string DecodeEntities(std::string text) {
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" becomes "&lt;" and
    // stays so, where an earlier turn would let it go on to "<".
    const std::pair<const char*, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    for (const auto& [entity, character] : entities) {
        const std::string name(entity);
        // The search resumes after the character just put in, so "&amp;amp;" gives "&amp;" and not
        // "&".
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + 1)) {
            text.replace(at, name.size(), 1, character);
        }
    }
    return text;
}

std::optional<std::string> Attribute(const std::string& attributes, const std::string& name) {
    // The leading space keeps a name from matching the tail of a longer one, as "name" would in
    // "longname=". ParseMetadata therefore passes the attributes with the space that follows
    // "<Item".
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
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoul(text);
}

// The <Item name="..." sample="...">text</Item> elements of GDAL's metadata XML.
std::vector<GridMetadataItem> ParseMetadata(const std::string& xml) {
    std::vector<GridMetadataItem> items;
    for (std::size_t at = xml.find("<Item"); at != std::string::npos;
         at = xml.find("<Item", at + 1)) {
        const std::size_t tagEnd = xml.find('>', at);
        const std::size_t close = xml.find("</Item>", at);
        // An element without its end stops the parsing; the items found before it are kept and no
        // error is raised.
        if (tagEnd == std::string::npos || close == std::string::npos || close < tagEnd) {
            break;
        }
        const std::string attributes = xml.substr(at + 5, tagEnd - at - 5);
        GridMetadataItem item;
        item.Name = Attribute(attributes, "name").value_or("");
        // An item without a usable sample attribute gets an empty band, which is how MetadataValue
        // finds items that belong to no one band.
        item.Band = BandNumber(Attribute(attributes, "sample").value_or(""));
        item.Value = DecodeEntities(xml.substr(tagEnd + 1, close - tagEnd - 1));
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<long double> ParseNoData(const std::filesystem::path& file, const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text == "nan" || text == "NaN") {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    std::istringstream stream(text);
    // The number is written with a decimal point whatever the user's locale, so a global locale
    // with a decimal comma must not take part.
    stream.imbue(std::locale::classic());
    long double value = 0.0L;
    stream >> value;
    // The whole text must be one number, though blanks may follow: "-9999 " passes and "-9999 m"
    // fails. fail() is asked before std::ws, which can itself set the fail bit when the number
    // ended at the end of the text.
    if (stream.fail() || (stream >> std::ws, stream.peek() != std::char_traits<char>::eof())) {
        Fail(file, "GDAL_NODATA \"" + text + "\" is not a number");
    }
    return value;
}

void ReadGeoreferencing(TIFF* tiff, GeotiffGrid& grid) {
    const std::vector<double> scale = TagValues<double>(tiff, ModelPixelScaleTag);
    const std::vector<double> tiepoint = TagValues<double>(tiff, ModelTiepointTag);
    if (scale.size() < 2 || tiepoint.size() < 6) {
        Fail(grid.File, "no ModelPixelScaleTag or ModelTiepointTag");
    }
    grid.StepX = scale[0];
    grid.StepY = scale[1];
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // steps.
    if (!(grid.StepX > 0.0L) || !(grid.StepY > 0.0L)) {
        Fail(grid.File, "node spacing is not positive");
    }
    // The tiepoint ties raster position (I, J) to model (X, Y); a node lies at the corner of its
    // pixel (PixelIsPoint) or at its centre.
    const long double nodeOffset = NodesAtPixelCentres(tiff) ? 0.0L : 0.5L;
    const long double i = tiepoint[0];
    const long double j = tiepoint[1];
    // With raster (0, 0) tied to (12, 51) and steps of 0.25, PixelIsArea puts the first node at X
    // = 12 + 0.5 * 0.25 = 12.125 and Y = 51 - 0.125 = 50.875; PixelIsPoint leaves it at (12, 51).
    // The sign differs for Y because rows run southwards while Y grows northwards.
    grid.FirstX = static_cast<long double>(tiepoint[3]) + (nodeOffset - i) * grid.StepX;
    grid.FirstY = static_cast<long double>(tiepoint[4]) - (nodeOffset - j) * grid.StepY;
}

void ReadLayout(TIFF* tiff, GeotiffGrid& grid) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bands = 1;
    std::uint16_t bits = 0;
    std::uint16_t format = SAMPLEFORMAT_UINT;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &bands);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    if (width == 0 || height == 0 || bands == 0) {
        Fail(grid.File, "empty image");
    }
    if (bits != 32 || format != SAMPLEFORMAT_IEEEFP) {
        Fail(grid.File, "samples are not 32-bit floats");
    }
    if (TIFFIsTiled(tiff)) {
        Fail(grid.File, "tiled images are not read, only stripped ones");
    }
    grid.Columns = width;
    grid.Rows = height;
    grid.Bands = bands;
    if (grid.Columns * grid.Rows * grid.Bands > MaximumSamples) {
        Fail(grid.File, "image too large for a grid");
    }
}

// Each strip holds whole rows: of every band (contiguous) or of one band (separate planes).
void ReadSamples(TIFF* tiff, GeotiffGrid& grid, const LibtiffReport& report) {
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    std::uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // libtiff's default for a missing RowsPerStrip is the largest 32-bit number, meaning one strip
    // for the whole image; the minimum brings it down to the rows there are.
    const std::size_t stripRows = std::min<std::size_t>(rowsPerStrip, grid.Rows);
    if (stripRows == 0) {
        Fail(grid.File, "strip layout does not cover the image");
    }
    const bool separate = planar == PLANARCONFIG_SEPARATE;
    const std::size_t planes = separate ? grid.Bands : 1;
    const std::size_t bandsInStrip = separate ? 1 : grid.Bands;
    // Rounded up, as the last strip may be short: 10 rows in strips of 4 make 3 strips, the last
    // with 2 rows.
    const std::size_t stripsPerPlane = (grid.Rows + stripRows - 1) / stripRows;
    if (TIFFNumberOfStrips(tiff) < planes * stripsPerPlane) {
        Fail(grid.File, "strip layout does not cover the image");
    }
    grid.Samples.assign(grid.Columns * grid.Rows * grid.Bands, 0.0f);
    std::vector<float> strip(stripRows * grid.Columns * bandsInStrip);
    for (std::size_t plane = 0; plane < planes; ++plane) {
        for (std::size_t s = 0; s < stripsPerPlane; ++s) {
            const std::size_t firstRow = s * stripRows;
            const std::size_t rows = std::min(stripRows, grid.Rows - firstRow);
            const std::size_t count = rows * grid.Columns * bandsInStrip;
            const tmsize_t bytes = static_cast<tmsize_t>(count * sizeof(float));
            // Separate planes store all strips of the first band, then those of the next: with 3
            // strips to a plane, strip 1 of plane 2 has index 7.
            const auto index = static_cast<std::uint32_t>(plane * stripsPerPlane + s);
            // Only the bytes of the rows inside the image are asked for, and exactly that many
            // must come back; an error (-1) or a short strip is refused, so no zeros from the
            // assign above pass for data.
            if (TIFFReadEncodedStrip(tiff, index, strip.data(), bytes) != bytes) {
                Fail(grid.File,
                     "damaged image data" +
                         (report.FirstError.empty() ? "" : " (" + report.FirstError + ")"));
            }
            for (std::size_t k = 0; k < count; ++k) {
                // Samples holds the bands of a node side by side, whichever way the file does.
                // With 5 columns, 2 contiguous bands and firstRow 4, k = 7 is node 20 + 3 = 23,
                // band 1, stored at 47.
                const std::size_t node = firstRow * grid.Columns + k / bandsInStrip;
                const std::size_t band = separate ? plane : k % bandsInStrip;
                grid.Samples[node * grid.Bands + band] = strip[k];
            }
        }
    }
}

// Both edges count as inside. NaN fails the comparisons and so lies outside. Callers check the
// grid's size first, as Columns - 1 would wrap for an empty grid.
bool WithinNodes(const GeotiffGrid& grid, long double column, long double row) {
    return column >= 0.0L && row >= 0.0L && column <= static_cast<long double>(grid.Columns - 1) &&
           row <= static_cast<long double>(grid.Rows - 1);
}

// Lagrange weights of the nodes at -1, 0 and +1 for an offset t from the middle one.
std::array<long double, 3> QuadraticWeights(long double t) {
    // The weights sum to 1 and reproduce a quadratic exactly. For t = 0.5 they are -0.125, 0.75
    // and 0.375; for t = 0 only the middle node counts. Beyond -1 to 1 they extrapolate.
    return {t * (t - 1.0L) * 0.5L, (1.0L - t) * (1.0L + t), t * (t + 1.0L) * 0.5L};
}

// Index of the middle node of a block of three nearest to a fractional index, kept one node
// away from either end.
std::size_t MiddleNode(long double index, std::size_t count) {
    const auto nearest = static_cast<std::size_t>(std::lround(index));
    // Needs a count of at least 3, or the bounds of the clamp would cross; BiquadraticBlock sees
    // to it. With 5 nodes, index 3.8 rounds to 4 and is moved to 3, leaving an offset of 0.8, and
    // 2.5 rounds up to 3.
    return std::clamp<std::size_t>(nearest, 1, count - 2);
}

} // namespace

std::optional<std::string> GeotiffGrid::MetadataValue(std::string_view name,
                                                      std::optional<std::size_t> band) const {
    for (const GridMetadataItem& item : Metadata) {
        // The band must match too: an empty `band` finds only items without a band, not the first
        // of that name in any band.
        if (item.Name == name && item.Band == band) {
            return item.Value;
        }
    }
    return std::nullopt;
}

std::string ReadGridFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Fail(file, "not found");
    }
    std::ifstream in(file, std::ios::binary);
    std::string content;
    char buffer[1 << 16];
    // The last read usually comes up short and fails, yet has delivered bytes, hence the test of
    // gcount. A file of 100000 bytes gives 65536, then 34464, then nothing.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // A file that could not be opened also ends here, since its stream fails without reaching the
    // end. An empty file passes and is left for libtiff to refuse.
    if (!in.eof() || in.bad()) {
        Fail(file, "cannot be read");
    }
    return content;
}

GeotiffGrid ReadGeotiffGrid(const std::filesystem::path& file, std::string_view bytes) {
    // Declared before the handle so that they are destroyed after it: libtiff still holds pointers
    // to both while closing, also when one of the steps below throws.
    LibtiffReport report;
    MemoryFile memory{bytes};
    const TiffFile tiff = OpenTiff(file, memory, report);
    if (!tiff) {
        Fail(file, "not a readable TIFF" +
                       (report.FirstError.empty() ? "" : " (" + report.FirstError + ")"));
    }
    GeotiffGrid grid;
    grid.File = file;
    ReadLayout(tiff.get(), grid);
    ReadGeoreferencing(tiff.get(), grid);
    grid.NoData = ParseNoData(file, TagText(tiff.get(), GdalNoDataTag));
    grid.Metadata = ParseMetadata(TagText(tiff.get(), GdalMetadataTag));
    ReadSamples(tiff.get(), grid, report);
    return grid;
}

GeotiffGrid LoadGeotiffGrid(const std::filesystem::path& file) {
    // The temporary string lives until ReadGeotiffGrid returns, so the view of its bytes stays
    // valid for the whole parse.
    return ReadGeotiffGrid(file, ReadGridFile(file));
}

std::optional<long double> Bilinear(const GeotiffGrid& grid, std::size_t band,
                                    const EastNorth& position) {
    const long double column = grid.ColumnOf(position.East);
    const long double row = grid.RowOf(position.North);
    if (grid.Columns < 2 || grid.Rows < 2 || !WithinNodes(grid, column, row)) {
        return std::nullopt;
    }
    // A position on the last column uses the cell before it: with 5 columns, column 4.0 gives c0 =
    // 3 and u = 1, so that c0 + 1 remains a node of the grid. Rows likewise.
    const std::size_t c0 = std::min(static_cast<std::size_t>(column), grid.Columns - 2);
    const std::size_t r0 = std::min(static_cast<std::size_t>(row), grid.Rows - 2);
    const long double u = column - static_cast<long double>(c0);
    const long double v = row - static_cast<long double>(r0);
    const long double v00 = grid.Sample(c0, r0, band);
    const long double v10 = grid.Sample(c0 + 1, r0, band);
    const long double v01 = grid.Sample(c0, r0 + 1, band);
    const long double v11 = grid.Sample(c0 + 1, r0 + 1, band);
    // One missing node empties the result even where its weight is zero, as for a position exactly
    // on a neighbouring node.
    if (grid.IsNoData(v00) || grid.IsNoData(v10) || grid.IsNoData(v01) || grid.IsNoData(v11)) {
        return std::nullopt;
    }
    // Along the columns first, then between the two rows. For u = 0.25 and v = 0.5 the weights of
    // v00, v10, v01 and v11 are 0.375, 0.125, 0.375 and 0.125.
    return (1.0L - v) * ((1.0L - u) * v00 + u * v10) + v * ((1.0L - u) * v01 + u * v11);
}

std::optional<GridNode> BiquadraticBlock(const GeotiffGrid& grid, const EastNorth& position) {
    const long double column = grid.ColumnOf(position.East);
    const long double row = grid.RowOf(position.North);
    if (grid.Columns < 3 || grid.Rows < 3 || !WithinNodes(grid, column, row)) {
        return std::nullopt;
    }
    return GridNode{MiddleNode(column, grid.Columns), MiddleNode(row, grid.Rows)};
}

// `middle` must be at least one node from each edge, as BiquadraticBlock returns it, since the
// unsigned indices below start at middle - 1. Keeping the same block for neighbouring positions
// avoids the jump that Biquadratic has where the nearest node changes.
std::optional<long double> BiquadraticOn(const GeotiffGrid& grid, std::size_t band,
                                         const GridNode& middle, const EastNorth& position) {
    const std::array<long double, 3> wc =
        QuadraticWeights(grid.ColumnOf(position.East) - static_cast<long double>(middle.Column));
    const std::array<long double, 3> wr =
        QuadraticWeights(grid.RowOf(position.North) - static_cast<long double>(middle.Row));
    long double sum = 0.0L;
    for (std::size_t j = 0; j < 3; ++j) {
        long double rowSum = 0.0L;
        for (std::size_t i = 0; i < 3; ++i) {
            const long double value = grid.Sample(middle.Column - 1 + i, middle.Row - 1 + j, band);
            if (grid.IsNoData(value)) {
                return std::nullopt;
            }
            rowSum += wc[i] * value;
        }
        sum += wr[j] * rowSum;
    }
    return sum;
}

std::optional<long double> Biquadratic(const GeotiffGrid& grid, std::size_t band,
                                       const EastNorth& position) {
    const std::optional<GridNode> middle = BiquadraticBlock(grid, position);
    if (!middle) {
        return std::nullopt;
    }
    return BiquadraticOn(grid, band, *middle, position);
}

} // namespace geodesy
