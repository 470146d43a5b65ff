// The tables of one resource module, written by the generator and sorted by id.
#pragma once

namespace vedo_resource {

struct TStringEntry
{
    unsigned Id;
    int Length; // bytes of UTF-8, without the terminator
    const char* Text;
};

struct TPictureEntry
{
    unsigned Id;
    unsigned long Size;
    const unsigned char* Data; // a whole BMP file
};

// Each table ends with one entry past Count that is never read, so that an empty table is
// still a valid array.
extern const TStringEntry Strings[];
extern const int StringCount;
extern const TPictureEntry Pictures[];
extern const int PictureCount;

} // namespace vedo_resource
