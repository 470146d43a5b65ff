// The report writer's tests start from the shared report-test state with picture and string
// libraries of their own, held in memory.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HTMLNote.h"
#include "ReportFixture.h"
#include "ResourceLibrary.h"
#include "Unit.h"

class TNoteFixture : public TReportFixture
{
protected:
    void SetUp() override
    {
        TReportFixture::SetUp();
        auto Strings = std::make_unique<TMemoryLibrary>("VedoStrEN.so");
        Strings->Strings = {{10, "Bolts"},
                            {11, "Shear"},
                            {12, "Force in the bolt"},
                            {213, "Largest ratio"},
                            {9001, "not computed"}};
        NoteStrings = Strings.get();
        NoteStringsLib = std::move(Strings);

        auto Pictures = std::make_unique<TMemoryLibrary>("VedoBmp.so");
        for (const uint16_t Id : {1269, 388, 389, 794, 1216, 1217, 643, 644, 441, 500})
            Pictures->Pictures[Id] = PictureBytes(Id);
        BitmapLib = std::move(Pictures);
        auto Errors = std::make_unique<TMemoryLibrary>("ErrBmp.so");
        Errors->Pictures[7] = PictureBytes(7);
        ErrorBitmapLib = std::move(Errors);
    }

    // Stand-in bytes of a picture: enough to tell the pictures apart in the exported files.
    static std::vector<uint8_t> PictureBytes(uint16_t Id)
    {
        return {'B', 'M', static_cast<uint8_t>(Id & 0xFF), static_cast<uint8_t>(Id >> 8)};
    }

    static std::string ReadFile(const std::filesystem::path& Path)
    {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

    TMemoryLibrary* NoteStrings = nullptr;
};
