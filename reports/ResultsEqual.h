// Equality of result records held through their base classes, for the records that own them.
#pragma once

#include <memory>
#include <typeinfo>

// Two records held through a base class are equal when they are of the same class and equal
// as that class. Ts lists the classes the pointer may hold; a class not listed is never equal.
template <class... Ts, class TBase>
bool EqualAs(const TBase* A, const TBase* B)
{
    if (A == nullptr || B == nullptr)
        return A == B;
    if (typeid(*A) != typeid(*B))
        return false;
    bool Found = false;
    bool Equal = false;
    (void)((typeid(*A) == typeid(Ts)
                ? (Found = true, Equal = static_cast<const Ts&>(*A) == static_cast<const Ts&>(*B), true)
                : false) ||
           ...);
    return Found && Equal;
}

template <class T>
bool EqualOwned(const std::unique_ptr<T>& A, const std::unique_ptr<T>& B)
{
    return A && B ? *A == *B : A == B;
}
