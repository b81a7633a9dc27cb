// Fuzzes the UTF-8 to Windows-1250 conversion against glibc's iconv.
//
// Before fuzzing, every Unicode scalar value is converted alone and compared with iconv: the
// fuzzer gets no coverage feedback for which character it tried, so it would rarely hit a
// wrong table entry by chance.
//
// The input is decoded with iconv (UTF-8 to UTF-32LE); where iconv stops at a malformed or
// truncated sequence, our rule is one '?' for its first byte and decoding goes on at the next.
// Each decoded character must become iconv's Windows-1250 byte for it, or '?' where the code
// page lacks it. Where the whole input is valid UTF-8 of characters the code page has, our
// bytes must equal iconv's conversion of the whole input.
#include "conversion/windows1250.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "windows1250_fuzz: %s; %zu input bytes:", what, input.size());
    for (const char c : input) {
        std::fprintf(stderr, " %02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

// One iconv conversion descriptor.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            std::fprintf(stderr, "windows1250_fuzz: iconv_open(%s, %s) failed\n", to, from);
            std::abort();
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts from `*in` on, as far as it can: the bytes written, and `*in` moved past the
    // bytes converted. `stop` gets errno when iconv stopped early, else 0.
    std::string Convert(std::string_view& in, int& stop) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(in.size() * 4 + 16, '\0');
        char* from = const_cast<char*>(in.data());
        std::size_t fromLeft = in.size();
        char* to = out.data();
        std::size_t toLeft = out.size();
        stop = 0;
        if (iconv(cd_, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) {
            stop = errno;
        }
        in.remove_prefix(in.size() - fromLeft);
        out.resize(out.size() - toLeft);
        return out;
    }

private:
    iconv_t cd_;
};

// The characters of `utf8` as iconv decodes them; nothing marks a malformed byte.
std::vector<std::optional<char32_t>> Decoded(Converter& decoder, std::string_view utf8) {
    std::vector<std::optional<char32_t>> characters;
    while (!utf8.empty()) {
        int stop = 0;
        const std::string utf32 = decoder.Convert(utf8, stop);
        for (std::size_t i = 0; i + 4 <= utf32.size(); i += 4) {
            char32_t c = 0;
            for (int b = 3; b >= 0; --b) {
                c = (c << 8) | static_cast<unsigned char>(utf32[i + static_cast<std::size_t>(b)]);
            }
            characters.emplace_back(c);
        }
        if (stop == EILSEQ || stop == EINVAL) {
            characters.emplace_back(std::nullopt);
            utf8.remove_prefix(1);
        } else if (stop != 0) {
            Fail("iconv failed to decode", utf8);
        }
    }
    return characters;
}

// iconv's Windows-1250 byte for one character, or nothing when the code page lacks it.
std::optional<char> CodePageByte(Converter& encoder, char32_t c) {
    std::string utf32(4, '\0');
    for (std::size_t b = 0; b < 4; ++b) {
        utf32[b] = static_cast<char>((c >> (8 * b)) & 0xFF);
    }
    std::string_view in = utf32;
    int stop = 0;
    const std::string byte = encoder.Convert(in, stop);
    // glibc drops the tag characters U+E0000..U+E007F without a byte; the code page lacks them.
    if (stop == EILSEQ || (stop == 0 && byte.empty())) {
        return std::nullopt;
    }
    if (stop != 0 || byte.size() != 1) {
        Fail("iconv gave no single byte for one character", utf32);
    }
    return byte[0];
}

std::string Utf8Of(char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        return {byte(c)};
    }
    if (c < 0x800) {
        return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    }
    if (c < 0x10000) {
        return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    }
    return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
            byte(0x80 | (c & 0x3F))};
}

void CheckEveryCharacter() {
    Converter encoder("WINDOWS-1250", "UTF-32LE");
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const std::string utf8 = Utf8Of(c);
        const std::string expected(1, CodePageByte(encoder, c).value_or('?'));
        if (trmap::Utf8ToWindows1250(utf8) != expected) {
            Fail("one character differs from iconv", utf8);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CheckEveryCharacter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string ours = trmap::Utf8ToWindows1250(input);

    Converter decoder("UTF-32LE", "UTF-8");
    Converter encoder("WINDOWS-1250", "UTF-32LE");
    std::string expected;
    bool allInCodePage = true;
    for (const std::optional<char32_t> c : Decoded(decoder, input)) {
        const std::optional<char> byte = c ? CodePageByte(encoder, *c) : std::nullopt;
        allInCodePage = allInCodePage && byte.has_value();
        expected.push_back(byte.value_or('?'));
    }
    if (ours != expected) {
        Fail("differs from iconv character by character", input);
    }
    if (allInCodePage) {
        Converter whole("WINDOWS-1250", "UTF-8");
        std::string_view in = input;
        int stop = 0;
        if (whole.Convert(in, stop) != ours || stop != 0) {
            Fail("differs from iconv of the whole text", input);
        }
    }
    return 0;
}
