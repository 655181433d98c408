#pragma once
// TXT part files: one part slot as plain text with its name, its counts, every point with its on/off
// state and every face with its group and on/off state. Coordinates are kept as they are (rounded
// to 2 decimals), not scaled and not reordered.
//
//   Part Name
//   <the part's name>
//   maxpoints  minpoints  maxfaces  minfaces
//   <maxpoints> 1 <maxfaces> 1
//   point# X  Y  Z  point on/off
//   <i> <X> <Y> <Z> <selection>                      points 1..maxpoints
//   Face# corner1pt# corner2pt# corner3pt# group# on/off
//   <i> <corner1> <corner2> <corner3> <group> <on>   faces 1..maxfaces
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

class MessageService;

// The lines of part slot `part`. A CR or LF inside the name is written as a blank, so the name keeps
// its one line.
void WriteTxtPartLines(const ModelStore& store, int part, TextWriter& out);

// Whether a load copies each point's on/off value into its OnFlag as well as its selection.
enum class TxtPointFlags { SelectionAndOnFlag, SelectionOnly };

// A TXT part file read into staging records. The header lines are read whole and not checked; the
// name is the rest of its line (commas kept). A count above the slot's capacity throws TooLargeError;
// a negative count reads as 0. The numbers at the start of the point and face lines are read and
// dropped: records are stored in file order.
class TxtPartFile {
public:
    void read(ItemReader& in);
    // Name, counts, points 1..maxpoints (coordinates, selection, and OnFlag when asked) and faces
    // 1..maxfaces (corners, group, OnFlag) of the slot; everything else of the slot stays.
    void applyTo(ModelStore& store, int part, TxtPointFlags flags) const;

    int points() const { return static_cast<int>(points_.size()); }
    int faces() const { return static_cast<int>(faces_.size()); }

private:
    struct Point {
        double X = 0, Y = 0, Z = 0;
        int16_t onOff = 0;
    };
    struct Face {
        int32_t corners[3] = {0, 0, 0};
        int16_t group = 0, OnFlag = 0;
    };
    std::string name_;
    int16_t minpoints_ = 0, minfaces_ = 0;
    std::vector<Point> points_;
    std::vector<Face> faces_;
};

// The whole save: the name is checked (empty: a cancel; a pattern or folder: the write message) and
// the file written atomically; a failure shows the write message and keeps the earlier file.
FileOutcome SaveTxtPartFile(const ModelStore& store, int part, const std::string& path,
                            MessageService& messages);

// The whole load, all or nothing: an empty name is a cancel; a pattern or folder, a file that cannot
// be read or ends early shows the read message, counts beyond the slot the too-large message, and
// nothing changes. Done only when the slot took the file.
FileOutcome LoadTxtPartFile(ModelStore& store, int part, const std::string& path, TxtPointFlags flags,
                            MessageService& messages);

}  // namespace vx
