#pragma once
// cImageProcessDIB: the filter engine of the image editor. It holds one filter (its type, a square
// kernel of whole-number weights and a divisor) and applies it, or one of the pixel and colour
// operations, to cDIBSection bitmaps in place, through their byte grids.
//
// The kernel: cells K(i, j) for i, j = -h..h, h = FilterArraySize / 2; i is the column offset
// (i > 0 lies to the right), j the memory-row offset (j > 0 lies higher in the picture). Every pass
// gives the pixels of a pass over byte columns in steps of 3 (one pixel) in the outer loop and over
// memory rows in the inner loop, and its progress events count those byte columns; where nothing can
// fail part-way the pass itself walks the memory rows in memory order and raises the events once it
// is done.
//
// Failures: the class's own errors carry the source ImageProcessErrorSource; an index outside a
// bitmap or the kernel is the index failure, a value beyond its field the overflow failure, a
// convolution with weight 0 the division failure. No failure is handled inside: pixels already
// written stay written, events already raised stay raised.
#include <cstdint>
#include <functional>
#include <vector>

namespace vx {

class Clock;
class Random;
class cDIBSection;

constexpr const char* ImageProcessErrorSource = "vextorin.cImageProcess";
// An even kernel size: "Size must be an odd number".
constexpr int ErrFilterSizeEven = static_cast<int>(0x80040519u);
// An odd kernel size outside 3..9, or a filter type outside 1..13.
constexpr int ErrFilterInvalid = static_cast<int>(0x8004051Au);

// The filter types.
enum FilterTypes : int32_t {
    FilterBlur = 1,
    FilterBlurMore = 2,
    FilterSoften = 3,
    FilterSoftenMore = 4,
    FilterSharpen = 5,
    FilterSharpenMore = 6,
    FilterUnsharpen = 7,
    FilterEmboss = 8,
    FilterMedian = 9,  // the mean of the 3 x 3 neighbourhood
    FilterMinimum = 10,
    FilterMaximum = 11,
    FilterNone = 12,
    FilterCustom = 13,
};

// Receives the engine's events. Nothing in the program listens; tests record them.
class ImageProcessEvents {
public:
    virtual ~ImageProcessEvents() = default;
    virtual void InitProgress(int32_t /*lMax*/) {}
    virtual void Progress(int32_t /*lPosition*/) {}
    virtual void Complete(int32_t /*lTimeMs*/) {}
};

// The image editor's "Value Range for Effects": the low and high ends of ValueRange and the
// ValueOffset, 16-bit values as the sliders hold them.
struct ValueRangeSettings {
    int16_t low = 0;
    int16_t high = 256;
    int16_t offset = 0;
};

class cImageProcessDIB {
public:
    // The generator supplies the noise draws (the windows pass the program's); the clock times the
    // passes for Complete.
    explicit cImageProcessDIB(Random& rng);
    cImageProcessDIB(Random& rng, Clock& clock);

    void setEvents(ImageProcessEvents* events) { events_ = events; }
    // Read at each call of GrayScale, GrayScale2, BlackAndWhite and AddImages2; until a source is
    // set, the range is 0..256 and the offset 0.
    void setValueRangeSource(std::function<ValueRangeSettings()> source) { valueRange_ = std::move(source); }

    // ---- The filter.
    // 1..13 (FilterTypes); anything else is ErrFilterInvalid ("Invalid filter types.") and changes
    // nothing. Every type but 13 builds its preset kernel (weight 0 for 7 and 9..12); 13 keeps
    // kernel, size and weight as they are.
    void setFilterType(int32_t eType);
    int32_t FilterType() const { return type_; }
    // 3, 5, 7 or 9: allocates a kernel of zeros. An even size is ErrFilterSizeEven, an odd one
    // outside 3..9 ErrFilterInvalid; both change nothing.
    int32_t FilterArraySize() const { return size_; }
    void setFilterArraySize(int32_t lSize);
    // K(iX, iY): outside -h..h, or before any size was set, the index failure.
    int32_t FilterValue(int32_t iX, int32_t iY) const;
    void setFilterValue(int32_t iX, int32_t iY, int32_t lValue);
    int32_t FilterWeight() const { return weight_; }
    void setFilterWeight(int32_t lWeight) { weight_ = lWeight; }

    // Runs the current filter on cImage with cBuffer (at least as large) as the second bitmap.
    // The result ends in cImage. False for type 12 and for a type never set.
    bool ProcessImage(cDIBSection& cImage, cDIBSection& cBuffer);

    // ---- Pixel and colour operations (two-image ones run over cTo's size; cFrom at least as large).
    // cTo takes cFrom's pixel where cFrom's weighted brightness (222 R + 707 G + 71 B) is lower
    // (AddLightest) or higher (AddDarkest).
    void AddLightest(cDIBSection& cFrom, cDIBSection& cTo);
    void AddDarkest(cDIBSection& cFrom, cDIBSection& cTo);
    // Grays cFrom (GrayScale), dithers it to black and white into cTo, then copies cTo into cFrom.
    void BlackAndWhite(cDIBSection& cFrom, cDIBSection& cTo);
    // Pixels whose channel mean plus the offset (held in 0..255) lies in the value range become
    // that gray.
    void GrayScale(cDIBSection& cTo);
    // Pixels whose channel mean lies in the value range become that gray (no offset, no limits).
    void GrayScale2(cDIBSection& cTo);
    // Noise of lPercent * 128 / 100 levels on every pixel, or with bRandom on the pixels whose draw
    // r gives r * 100 > lPercent. AddNoise leaves each changed pixel gray; AddNoise2 keeps colours.
    void AddNoise(cDIBSection& cTo, int32_t lPercent, bool bRandom);
    void AddNoise2(cDIBSection& cTo, int32_t lPercent, bool bRandom);
    // Every byte c becomes c * lAmount / 255 (truncated); lAmount must lie in 0..255.
    void fade(cDIBSection& cTo, int32_t lAmount);
    // Lightness times 1 + lAmount / 100, at most 1; lAmount must be -100 or more.
    void Lighten(cDIBSection& cTo, int32_t lAmount);
    // Every pixel gets the hue fHue (-1..5) with its own lightness and saturation; fSaturation is
    // not used.
    void Colourise(cDIBSection& cTo, float fHue, float fSaturation);
    // Each byte of cTo becomes (F + offset) * lFromMultiplier + (T + offset) * lToMultiplier, held
    // in 0..255; the offsets named R act on the first byte (blue), those named B on the third.
    // Returns false.
    bool AddImages(cDIBSection& cFrom, cDIBSection& cTo, int32_t lFromMultiplier, int32_t lFromOffsetR,
                   int32_t lFromOffsetG, int32_t lFromOffsetB, int32_t lToMultiplier, int32_t lToOffsetR,
                   int32_t lToOffsetG, int32_t lToOffsetB);
    // Copies the pixels of cFrom whose half sum (B + G + R) / 2 lies in the value range into cTo.
    // The multipliers and offsets are not used. Returns false.
    bool AddImages2(cDIBSection& cFrom, cDIBSection& cTo, int32_t lFromMultiplier, int32_t lFromOffsetR,
                    int32_t lFromOffsetG, int32_t lFromOffsetB, int32_t lToMultiplier, int32_t lToOffsetR,
                    int32_t lToOffsetG, int32_t lToOffsetB);

    // A value below low becomes low, otherwise one above high becomes high. Nothing calls it.
    static void ClampToRange(int32_t& lValue, int32_t lLow, int32_t lHigh);

private:
    void BuildPresetKernel();
    // The convolution into cBuffer, which takes the picture first; with copyBack the result goes
    // back into cImage too.
    void Convolve(cDIBSection& cImage, cDIBSection& cBuffer, bool copyBack);
    // The row passes: false, having done nothing, where the column pass must run.
    bool ConvolveByRows(cDIBSection& cImage, cDIBSection& cBuffer, bool copyBack);
    bool NeighbourhoodByRows(cDIBSection& cImage, cDIBSection& cBuffer);
    void NeighbourhoodFilter(cDIBSection& cImage, cDIBSection& cBuffer);
    void ConvolveImage(cDIBSection& cImage, cDIBSection& cBuffer);
    template <bool Grayed>
    void Noise(cDIBSection& cTo, int32_t lPercent, bool bRandom);
    template <class Test>
    void AddByBrightness(cDIBSection& cFrom, cDIBSection& cTo, Test takeFrom);
    void Recolour(cDIBSection& cTo, int32_t lAmount, bool lighten, float fHue);
    ValueRangeSettings valueRange() const;

    void initProgress(int32_t lMax) const;
    void progress(int32_t lPosition) const;
    void complete(int64_t start) const;

    int32_t type_ = 0;
    int32_t size_ = 0;
    int32_t half_ = 0;
    std::vector<int32_t> kernel_;  // cell (i, j) at (i + h) * size + (j + h); empty until a size is set
    int32_t weight_ = 0;

    Random& rng_;
    Clock& clock_;
    ImageProcessEvents* events_ = nullptr;
    std::function<ValueRangeSettings()> valueRange_;
};

}  // namespace vx
