// The server's engineering code: plain structs and functions, standard C++ only. The COM
// classes hold the structs and call these functions; the tests run them without COM.
#pragma once

namespace usterna::calc {
} // namespace usterna::calc
