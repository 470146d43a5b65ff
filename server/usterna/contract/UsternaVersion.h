// The version information of the server module.
#pragma once

namespace usterna::version {
inline constexpr const char* FileVersion = "0.0.0.3";
inline constexpr const char* ProductVersion = "0.9.9.27";
inline constexpr const char* ProductName = "FERROLIN";
inline constexpr const char* CompanyName = "KORVAN";
inline constexpr const char* FileDescription = "Usterna";
inline constexpr const char* InternalName = "Usterna";
inline constexpr const char* OriginalFilename = "Usterna.so";
} // namespace usterna::version
