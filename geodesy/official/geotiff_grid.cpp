/*
 * Decodes a stripped float GeoTIFF held in memory into a GeotiffGrid. ReadGridFile takes the bytes
 * from disk, and libtiff then reads them through client procedures over a MemoryFile, leaving its
 * first error in a LibtiffReport; both objects have to outlive the open TIFF handle. ReadLayout
 * must run before ReadSamples, which sizes its buffers from the columns, rows and bands set there.
 * Problems detected here go through Fail, which throws with the file's name.
 */
#include "geodesy/official/geotiff_grid.h"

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
    // Stays empty until libtiff reports an error, and the callers test for that before adding the
    // text in brackets to their own message.
    std::string FirstError;
};

int KeepFirstError(TIFF*, void* report, const char*, const char* format, va_list arguments) {
    auto* r = static_cast<LibtiffReport*>(report);
    if (r->FirstError.empty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        r->FirstError = text;
    }
    // A nonzero return tells libtiff the report is dealt with, so its global handler, which may
    // print to the console, is not called as well.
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
    // A view, not a copy: the caller's bytes must stay in place until the TIFF handle is closed.
    std::string_view Bytes;
    // May lie past the end after a seek; ReadMemory then returns 0.
    toff_t Position = 0;
};

tmsize_t ReadMemory(thandle_t handle, void* buffer, tmsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    // Tested before the subtraction below, which is unsigned and would wrap to a huge count if the
    // position were past the end.
    if (size < 0 || file->Position >= file->Bytes.size()) {
        return 0;
    }
    // A read across the end is cut short: with 100 bytes, position 90 and a request for 20, it
    // copies 10 and returns 10.
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(size), file->Bytes.size() - file->Position);
    std::memcpy(buffer, file->Bytes.data() + file->Position, count);
    file->Position += count;
    return static_cast<tmsize_t>(count);
}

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
    // The offset is unsigned, so a move backwards arrives as a wrapped number and the sum wraps
    // back: position 100 with an offset of -10 gives 90.
    file->Position = base + offset;
    return file->Position;
}

int CloseMemory(thandle_t) {
    // Nothing is released, as the bytes belong to the caller; zero means success.
    return 0;
}

toff_t SizeOfMemory(thandle_t handle) {
    return static_cast<MemoryFile*>(handle)->Bytes.size();
}

int MapNothing(thandle_t, void**, toff_t*) {
    // Zero says that no mapping is available, which leaves libtiff with the read and seek
    // procedures.
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

TiffFile OpenTiff(const std::filesystem::path& file, MemoryFile& bytes, LibtiffReport& report) {
    // Needed just for the open call: libtiff takes the handlers over into the handle, so the
    // options may be freed on return.
    const std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepFirstError, &report);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), DropWarning, nullptr);
    // In the mode, "r" opens for reading and "m" turns memory mapping off. The name serves
    // libtiff's messages, not file access. On failure the pointer is null and the report may hold
    // the cause.
    return TiffFile(TIFFClientOpenExt(Utf8Name(file).c_str(), "rm", &bytes, ReadMemory, RefuseWrite,
                                      SeekMemory, CloseMemory, SizeOfMemory, MapNothing,
                                      UnmapNothing, options.get()));
}

// A tag libtiff does not know by name comes back as a count and a pointer.
template <typename T> std::vector<T> TagValues(TIFF* tiff, ttag_t tag) {
    // Must be 32 bits wide: TIFFGetField is variadic and writes through this pointer with no type
    // check by the compiler.
    std::uint32_t count = 0;
    T* values = nullptr;
    if (TIFFGetField(tiff, tag, &count, &values) != 1 || values == nullptr) {
        return {};
    }
    // Copied because the array belongs to the TIFF handle and goes away with it.
    return std::vector<T>(values, values + count);
}

std::string TagText(TIFF* tiff, ttag_t tag) {
    const std::vector<char> text = TagValues<char>(tiff, tag);
    std::string value(text.begin(), text.end());
    // The count of a text tag includes its terminating NUL. Left in, it would make "nan" differ
    // from the literal ParseNoData compares with. An absent tag gives an empty string.
    while (!value.empty() && value.back() == '\0') {
        value.pop_back();
    }
    return value;
}

bool NodesAtPixelCentres(TIFF* tiff) {
    // Header of four shorts, then keys of four: id, location, count, value.
    const std::vector<std::uint16_t> keys = TagValues<std::uint16_t>(tiff, GeoKeyDirectoryTag);
    // Starts behind the header, and the bound leaves out an incomplete last key: with 10 shorts
    // the key at 4 is read, while one at 8 would need index 11.
    for (std::size_t k = 4; k + 3 < keys.size(); k += 4) {
        // Location 0 means the fourth short is the value itself; otherwise it would be an offset
        // into another tag.
        if (keys[k] == RasterTypeGeoKey && keys[k + 1] == 0) {
            return keys[k + 3] == RasterPixelIsPoint;
        }
    }
    return false; // GeoTIFF's default, PixelIsArea
}

std::optional<long double> ParseNoData(const std::filesystem::path& file, const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Handled apart because stream extraction of a number does not reliably accept "nan".
    if (text == "nan" || text == "NaN") {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    std::istringstream stream(text);
    // Keeps the point as decimal separator whatever the global locale is.
    stream.imbue(std::locale::classic());
    long double value = 0.0L;
    stream >> value;
    // The whole text has to be one number: blanks after it pass, but "12abc" stops at the "a" and
    // is refused.
    if (stream.fail() || (stream >> std::ws, stream.peek() != std::char_traits<char>::eof())) {
        Fail(file, "GDAL_NODATA \"" + text + "\" is not a number");
    }
    return value;
}

void ReadGeoreferencing(TIFF* tiff, GeotiffGrid& grid) {
    const std::vector<double> scale = TagValues<double>(tiff, ModelPixelScaleTag);
    const std::vector<double> tiepoint = TagValues<double>(tiff, ModelTiepointTag);
    // The scale is x, y and z spacing, a tiepoint six numbers I, J, K, X, Y, Z. Further tiepoints
    // are ignored.
    if (scale.size() < 2 || tiepoint.size() < 6) {
        Fail(grid.File, "no ModelPixelScaleTag or ModelTiepointTag");
    }
    grid.StepX = scale[0];
    grid.StepY = scale[1];
    // Written as a negation so that a NaN spacing, for which every comparison is false, is refused
    // too.
    if (!(grid.StepX > 0.0L) || !(grid.StepY > 0.0L)) {
        Fail(grid.File, "node spacing is not positive");
    }
    // The tiepoint ties raster position (I, J) to model (X, Y); a node lies at the corner of its
    // pixel (PixelIsPoint) or at its centre.
    const long double nodeOffset = NodesAtPixelCentres(tiff) ? 0.0L : 0.5L;
    const long double i = tiepoint[0];
    const long double j = tiepoint[1];
    // For PixelIsArea with a tiepoint (0, 0) at X = 100, Y = 50 and steps of 2, the first node is
    // at x = 100 + 0.5 * 2 = 101 and y = 50 - 0.5 * 2 = 49. The signs differ because rows run
    // southwards while y grows northwards.
    grid.FirstX = static_cast<long double>(tiepoint[3]) + (nodeOffset - i) * grid.StepX;
    grid.FirstY = static_cast<long double>(tiepoint[4]) - (nodeOffset - j) * grid.StepY;
}

void ReadLayout(TIFF* tiff, GeotiffGrid& grid) {
    // Zero stands for an absent tag, so a file without its dimensions ends in the "empty image"
    // failure.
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
    // A file without a SampleFormat tag counts as unsigned integers by TIFF's default and is
    // refused here.
    if (bits != 32 || format != SAMPLEFORMAT_IEEEFP) {
        Fail(grid.File, "samples are not 32-bit floats");
    }
    if (TIFFIsTiled(tiff)) {
        Fail(grid.File, "tiled images are not read, only stripped ones");
    }
    grid.Columns = width;
    grid.Rows = height;
    grid.Bands = bands;
    // Checked before ReadSamples allocates anything. The limit itself passes: 8192 x 4096 nodes
    // with 2 bands are exactly 2^26 samples.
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
    // Without the tag libtiff gives the largest 32-bit number, meaning one strip for the whole
    // image; the minimum brings that down to the real rows.
    const std::size_t stripRows = std::min<std::size_t>(rowsPerStrip, grid.Rows);
    if (stripRows == 0) {
        Fail(grid.File, "strip layout does not cover the image");
    }
    const bool separate = planar == PLANARCONFIG_SEPARATE;
    const std::size_t planes = separate ? grid.Bands : 1;
    const std::size_t bandsInStrip = separate ? 1 : grid.Bands;
    // Rounded up for a shorter last strip: 10 rows in strips of 4 need (10 + 3) / 4 = 3 strips.
    const std::size_t stripsPerPlane = (grid.Rows + stripRows - 1) / stripRows;
    if (TIFFNumberOfStrips(tiff) < planes * stripsPerPlane) {
        Fail(grid.File, "strip layout does not cover the image");
    }
    grid.Samples.assign(grid.Columns * grid.Rows * grid.Bands, 0.0f);
    std::vector<float> strip(stripRows * grid.Columns * bandsInStrip);
    for (std::size_t plane = 0; plane < planes; ++plane) {
        for (std::size_t s = 0; s < stripsPerPlane; ++s) {
            const std::size_t firstRow = s * stripRows;
            // The last strip may be shorter: of 10 rows in strips of 4, the third starts at row 8
            // and holds 2.
            const std::size_t rows = std::min(stripRows, grid.Rows - firstRow);
            const std::size_t count = rows * grid.Columns * bandsInStrip;
            const tmsize_t bytes = static_cast<tmsize_t>(count * sizeof(float));
            // With separate planes all strips of one band precede those of the next: plane 1,
            // strip 2 at 3 strips per plane has index 5.
            const auto index = static_cast<std::uint32_t>(plane * stripsPerPlane + s);
            // libtiff decompresses and converts to the machine's byte order. An error (-1) or a
            // short strip both differ from the expected size and fail, so no partly filled row is
            // accepted.
            if (TIFFReadEncodedStrip(tiff, index, strip.data(), bytes) != bytes) {
                Fail(grid.File,
                     "damaged image data" +
                         (report.FirstError.empty() ? "" : " (" + report.FirstError + ")"));
            }
            for (std::size_t k = 0; k < count; ++k) {
                // Brings both layouts to bands together per node. With 100 columns, 2 contiguous
                // bands and firstRow 4, k = 205 is node 400 + 102 = 502, band 1, stored at 1005.
                // In a separate plane 1 the same k is node 605, stored at 1211.
                const std::size_t node = firstRow * grid.Columns + k / bandsInStrip;
                const std::size_t band = separate ? plane : k % bandsInStrip;
                grid.Samples[node * grid.Bands + band] = strip[k];
            }
        }
    }
}

} // namespace

std::optional<std::string> GeotiffGrid::MetadataValue(std::string_view name,
                                                      std::optional<std::size_t> band) const {
    for (const GridMetadataItem& item : Metadata) {
        // An empty band equals just another empty one, so an item of the whole file does not stand
        // in for a missing band item. The first match wins.
        if (item.Name == name && item.Band == band) {
            return item.Value;
        }
    }
    return std::nullopt;
}

std::string ReadGridFile(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code the check does not throw; a directory or a path that cannot be examined
    // is reported as not found as well.
    if (!std::filesystem::is_regular_file(file, error)) {
        Fail(file, "not found");
    }
    std::ifstream in(file, std::ios::binary);
    std::string content;
    char buffer[1 << 16];
    // The last block is usually partial and sets the fail state, so the byte count keeps the loop
    // going for it: 150000 bytes come as 65536, 65536 and 18928.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // The loop also ends when the file did not open or a read failed; reaching the end of the file
    // is what tells a complete read apart.
    if (!in.eof() || in.bad()) {
        Fail(file, "cannot be read");
    }
    return content;
}

GeotiffGrid ReadGeotiffGrid(const std::filesystem::path& file, std::string_view bytes) {
    LibtiffReport report;
    MemoryFile memory{bytes};
    // Declared after the report and the memory so that it is destroyed first: closing the handle
    // may still use both.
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
    grid.Metadata = ParseGdalMetadata(TagText(tiff.get(), GdalMetadataTag));
    ReadSamples(tiff.get(), grid, report);
    return grid;
}

GeotiffGrid LoadGeotiffGrid(const std::filesystem::path& file) {
    // The temporary string lives until the full expression ends, and so through the whole decoding
    // that views it.
    return ReadGeotiffGrid(file, ReadGridFile(file));
}

} // namespace geodesy
