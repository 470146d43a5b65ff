#include "vcom/Server.h"

#include <atomic>
#include <cstdio>

namespace vcom {

namespace {
thread_local std::string ThreadErrorText;
std::atomic<long> LiveCount{0};
} // namespace

std::string HexOf(HRESULT Hr)
{
    char Text[16];
    std::snprintf(Text, sizeof Text, "0x%08X", static_cast<unsigned>(static_cast<uint32_t>(Hr)));
    return Text;
}

std::string MessageOf(HRESULT Hr)
{
    switch (Hr) {
    case S_OK: return "The operation completed successfully";
    case S_FALSE: return "The operation completed with a false result";
    case E_NOTIMPL: return "Not implemented";
    case E_NOINTERFACE: return "No such interface supported";
    case E_POINTER: return "Invalid pointer";
    case E_FAIL: return "Unspecified error";
    case E_OUTOFMEMORY: return "Not enough memory";
    case E_INVALIDARG: return "One or more arguments are invalid";
    case CLASS_E_NOAGGREGATION: return "Class does not support aggregation";
    case CLASS_E_CLASSNOTAVAILABLE: return "Class is not available in the module";
    case REGDB_E_CLASSNOTREG: return "Class not registered";
    case CO_E_DLLNOTFOUND: return "The server module could not be loaded";
    case CO_E_ERRORINDLL: return "The server module is not a valid server";
    case SELFREG_E_CLASS: return "The classes could not be registered";
    case RPC_E_WRONG_THREAD: return "The object was called from a thread other than the one that created it";
    default: return "Unknown error " + HexOf(Hr);
    }
}

void SetErrorText(std::string Text) { ThreadErrorText = std::move(Text); }

std::string TakeErrorText()
{
    std::string Text = std::move(ThreadErrorText);
    ThreadErrorText.clear();
    return Text;
}

long LiveObjects() { return LiveCount.load(); }

namespace detail {
void ObjectCreated() { LiveCount.fetch_add(1); }
void ObjectDestroyed() { LiveCount.fetch_sub(1); }

HRESULT WrongThread()
{
    SetErrorText(MessageOf(RPC_E_WRONG_THREAD));
    return RPC_E_WRONG_THREAD;
}
HRESULT NullOut()
{
    SetErrorText("the out argument is null");
    return E_POINTER;
}
HRESULT BadIndex(long Index, long Count)
{
    SetErrorText("index " + std::to_string(Index) + " is outside 1.." + std::to_string(Count));
    return E_INVALIDARG;
}
HRESULT FromException(const std::exception& Error)
{
    SetErrorText(Error.what());
    return E_FAIL;
}
HRESULT FromUnknownException()
{
    SetErrorText("an unknown exception");
    return E_FAIL;
}
} // namespace detail

ComError::ComError(HRESULT AHr, const std::string& What, const std::string& Text)
    : std::runtime_error(What + " failed (" + HexOf(AHr) + "): " + Text), Hr(AHr)
{
}

void Check(HRESULT Hr, const std::string& What)
{
    if (Succeeded(Hr))
        return;
    std::string Text = TakeErrorText();
    if (Text.empty())
        Text = MessageOf(Hr);
    throw ComError(Hr, What, Text);
}

std::string GUID::ToString() const
{
    char Text[40];
    std::snprintf(Text, sizeof Text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(Data1),
                  unsigned(Data2), unsigned(Data3), unsigned(Data4[0]), unsigned(Data4[1]), unsigned(Data4[2]),
                  unsigned(Data4[3]), unsigned(Data4[4]), unsigned(Data4[5]), unsigned(Data4[6]), unsigned(Data4[7]));
    return Text;
}

} // namespace vcom
