// The geometry messages of a connection as (category, number) pairs, for the detailing-rule
// tests of every program.
#pragma once

#include <utility>
#include <vector>

#include "Connection.h"
#include "GeometryMessages.h"

// A (group, number) of a geometry message.
using TMessageKey = std::pair<int, int>;

// A message keeps only its ids; its number is found back from the id table.
inline int MessageNumber(const TError& E)
{
    for (uint16_t No = 1; No <= MessageCount(E.Category); ++No)
        if (MessageIds(E.Category, No) == TMessageIds{E.TextId, E.PictureId})
            return No;
    return 0;
}

// The detailing messages; the blocking ones (impossible geometry) have tests of their own.
inline std::vector<TMessageKey> MessageKeys(const TConnection& C)
{
    std::vector<TMessageKey> Keys;
    for (const auto& E : C.Messages->List)
        if (!E->Blocking)
            Keys.emplace_back(E->Category, MessageNumber(*E));
    return Keys;
}
