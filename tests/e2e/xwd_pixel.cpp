// Reads pixels from an X window dump (xwd), for the end-to-end checks:
//   xwd_pixel FILE x y [x y ...]           prints RRGGBB for each point
//   xwd_pixel FILE --count-other RRGGBB l t r b
//                                          counts pixels of the rectangle
//                                          [l,r) x [t,b) that are not RRGGBB
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Header values are stored here already decoded, while bytes keeps the whole dump, header
// included, so pixelsAt and offsets built on it index straight into bytes.
struct TDump {
    uint32_t headerSize = 0, width = 0, height = 0, byteOrder = 0, bitsPerPixel = 0, bytesPerLine = 0, ncolors = 0;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    std::vector<uint8_t> bytes;
    std::size_t pixelsAt = 0;
};

// Checks no bounds itself: the caller must know that at + 3 lies inside b. For the header, the
// size test in Load ensures it.
uint32_t BigEndian32(const std::vector<uint8_t>& b, std::size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

unsigned Shift(uint32_t mask)
{
    unsigned shift = 0;
    // A zero mask has no set bit to stop at, so without the first test the loop would never end;
    // it gives 0. A mask of 0x00FF00 gives 8.
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

bool Load(const char* path, TDump& dump)
{
    std::ifstream in(path, std::ios::binary);
    dump.bytes.assign(std::istreambuf_iterator<char>(in), {});
    // The highest field read below is number 19, bytes 76 to 79, so 100 bytes cover the reads. A
    // file that cannot be opened leaves bytes empty and fails here too.
    if (dump.bytes.size() < 100)
        return false;
    auto field = [&](int i) { return BigEndian32(dump.bytes, std::size_t(i) * 4); };
    dump.headerSize = field(0);
    dump.width = field(4);
    dump.height = field(5);
    dump.byteOrder = field(7);
    dump.bitsPerPixel = field(11);
    dump.bytesPerLine = field(12);
    dump.redMask = field(14);
    dump.greenMask = field(15);
    dump.blueMask = field(16);
    dump.ncolors = field(19);
    // The colour table, 12 bytes an entry, sits between header and pixels: a 100-byte header and
    // 256 entries put the first pixel at 3172.
    dump.pixelsAt = dump.headerSize + std::size_t(dump.ncolors) * 12;
    return dump.bitsPerPixel == 32 && dump.pixelsAt + std::size_t(dump.bytesPerLine) * dump.height <= dump.bytes.size();
}

uint32_t Pixel(const TDump& d, uint32_t x, uint32_t y)
{
    // The result has bits above RRGGBB, so it differs from a six-digit colour and --count-other
    // counts points outside the image. A negative coordinate becomes huge when main casts it to
    // unsigned and ends here as well.
    if (x >= d.width || y >= d.height)
        return 0xFFFFFFFF;
    std::size_t at = d.pixelsAt + std::size_t(y) * d.bytesPerLine + std::size_t(x) * 4;
    uint32_t v = d.byteOrder == 0 ? uint32_t(d.bytes[at]) | uint32_t(d.bytes[at + 1]) << 8 | uint32_t(d.bytes[at + 2]) << 16 | uint32_t(d.bytes[at + 3]) << 24
                                  : BigEndian32(d.bytes, at);
    uint32_t r = (v & d.redMask) >> Shift(d.redMask), g = (v & d.greenMask) >> Shift(d.greenMask), b = (v & d.blueMask) >> Shift(d.blueMask);
    return r << 16 | g << 8 | b;
}

} // namespace

int main(int argc, char** argv)
{
    TDump dump;
    if (argc < 4 || !Load(argv[1], dump)) {
        std::fprintf(stderr, "usage: xwd_pixel FILE x y ... | FILE --count-other RRGGBB l t r b (32-bit dumps only)\n");
        return 2;
    }
    if (std::string(argv[2]) == "--count-other") {
        if (argc != 8)
            return 2;
        uint32_t colour = uint32_t(std::strtoul(argv[3], nullptr, 16));
        long count = 0;
        for (long y = std::atol(argv[5]); y < std::atol(argv[7]); ++y)
            for (long x = std::atol(argv[4]); x < std::atol(argv[6]); ++x)
                count += Pixel(dump, uint32_t(x), uint32_t(y)) != colour;
        std::printf("%ld\n", count);
        return 0;
    }
    // A last x without its y is ignored.
    for (int i = 2; i + 1 < argc; i += 2)
        std::printf("%06X\n", Pixel(dump, uint32_t(std::atol(argv[i])), uint32_t(std::atol(argv[i + 1]))));
    return 0;
}
