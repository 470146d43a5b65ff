// The two exports of every resource module, over the tables that the generator writes.
#include "ResourceModuleAbi.h"
#include "ResourceModuleData.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename TEntry>
const TEntry* Find(const TEntry* Table, int Count, unsigned Id)
{
    const TEntry* End = Table + Count;
    const TEntry* It =
        std::lower_bound(Table, End, Id, [](const TEntry& Entry, unsigned Key) { return Entry.Id < Key; });
    return It != End && It->Id == Id ? It : nullptr;
}

bool IsContinuationByte(char Byte)
{
    return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
}

} // namespace

VEDO_RESOURCE_EXPORT int VedoResourceString(unsigned Id, char* Buffer, int Size)
{
    const auto* Entry = Find(vedo_resource::Strings, vedo_resource::StringCount, Id);
    if (!Entry)
        return -1;
    if (Buffer && Size > 0)
    {
        int Count = std::min(Entry->Length, Size - 1);
        // Cutting before a continuation byte would leave half a character: drop the whole one.
        if (Count < Entry->Length)
            while (Count > 0 && IsContinuationByte(Entry->Text[Count]))
                --Count;
        std::memcpy(Buffer, Entry->Text, static_cast<size_t>(Count));
        Buffer[Count] = '\0';
    }
    return Entry->Length;
}

VEDO_RESOURCE_EXPORT int VedoResourcePicture(unsigned Id, const unsigned char** Data, unsigned long* Size)
{
    const auto* Entry = Find(vedo_resource::Pictures, vedo_resource::PictureCount, Id);
    if (!Entry)
        return 0;
    if (Data)
        *Data = Entry->Data;
    if (Size)
        *Size = Entry->Size;
    return 1;
}
