// Base of every persistent domain object, and the file-version rule of the project file.
#pragma once

#include <cstdint>
#include <memory>

#include "Stream.h"

// The version written into every new file.
extern uint16_t CurrentVersion;
// The version of the file being loaded; every versioned reader compares with it.
extern uint16_t FileVersion;

// Mode 0 reads the version word into FileVersion, Mode 1 writes CurrentVersion, any
// other Mode does nothing.
void ArchiveVersion(uint8_t Mode, TStream& Stream);

// Holds FileVersion for one versioned parse and sets it back to CurrentVersion on every
// way out, so an object created or loaded later reads as a current file.
class TFileVersionScope
{
public:
    TFileVersionScope() = default;
    ~TFileVersionScope() { FileVersion = CurrentVersion; }
    TFileVersionScope(const TFileVersionScope&) = delete;
    TFileVersionScope& operator=(const TFileVersionScope&) = delete;
};

class TArchive
{
public:
    virtual ~TArchive() = default;
    // The versioned layout: Mode 0 loads, 1 saves, any other value moves no byte.
    virtual void Archive(uint8_t Mode, TStream& Stream) = 0;
    // The transfer layout of a design-code change. Classes that never take part in one keep
    // these, which throw std::logic_error.
    virtual void WriteTo(TStream& Stream);
    virtual void ReadFrom(TStream& Stream);
};
