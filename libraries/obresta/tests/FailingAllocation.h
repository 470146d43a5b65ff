// Failure injection for the global allocation functions of a test program.
#pragma once

namespace failing_allocation {

// Lets the allocation after Count further ones fail (throwing or returning null).
void Arm(long Count);
// Disarms; returns whether the armed failure happened.
bool Disarm();

} // namespace failing_allocation
