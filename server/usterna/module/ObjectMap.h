// The module's 36 classes and its type library.
#pragma once

#include "vcom/Server.h"

namespace usterna::impl {
vcom::ObjectMap Classes();
extern const vcom::TypeLibrary Library;
} // namespace usterna::impl
