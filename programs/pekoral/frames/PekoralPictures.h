// The picture and position rules of Pekoral's input frames, kept apart from the widgets so
// that one table drives the frames and their tests.
#pragma once

#include <cstdint>
#include <optional>

namespace pekoral {

// The position list of an angle or a double angle (series 27 to 32): how many positions it
// offers, the position it then shows and the picture of its first item (item i shows
// Item0 + i).
struct TPositionList
{
    int Count = 0;
    uint8_t Position = 0;
    uint16_t Item0 = 0;
    bool operator==(const TPositionList&) const = default;
};

// Rolled equal angles (27, 30) and welded angles of equal legs (29, 32, |h - b| <= 1e-11) lie
// two ways: a turned position 2 becomes 0 and 3 becomes 1. Unequal angles (28, 31, and 29, 32
// of unequal legs) lie four ways and keep the position. Nothing for other series.
std::optional<TPositionList> AnglePositions(uint8_t Series, double H, double B, uint8_t Position);

// The pictures of the bar tab: the bar on the gusset plate, the section picture shown in
// place of the position list (0: the list is shown), and the bar joint's bolts (PN-90,
// EN 1993-1-8) and welds.
struct TBarPictures
{
    uint16_t Bar = 0;
    uint16_t Section = 0;
    uint16_t BoltsPN90 = 0;
    uint16_t BoltsEC3 = 0;
    uint16_t Welds = 0;
    bool operator==(const TBarPictures&) const = default;
};

// By the bar section's family and position; nothing for a family a bar cannot be (I, tee).
std::optional<TBarPictures> BarPictures(uint8_t Family, uint8_t Position);

// The chord's picture: a flat plate (Kind 1) 730, else by the section's family and, for an
// angle or a double angle, its position; 0 for an angle turned past position 3.
uint16_t ChordPicture(uint8_t Kind, uint8_t Family, uint8_t Position);

// The pictures of the gusset plate's joint to the chord for a fillet (WeldKind 0) or a butt
// weld (1): the weld picture, and the PN-90 bolts picture of the chords that can be bolted
// (0 for the chords that are only welded). A butt weld on a chord that takes none shows the
// fillet picture.
struct TGussetPictures
{
    uint16_t Weld = 0;
    uint16_t Bolts = 0;
    bool operator==(const TGussetPictures&) const = default;
};
TGussetPictures GussetJointPictures(uint8_t Kind, uint8_t Family, uint8_t Position, uint8_t WeldKind);

// The chord section families the gusset plate can only be welded to, where it may take a
// butt weld: I, tee, rectangular and round hollow.
bool WeldedOnlyChord(uint8_t Family);
// The chord families that carry the offset m: channels and angles, single and double.
bool ChordHasOffset(uint8_t Family);

} // namespace pekoral
