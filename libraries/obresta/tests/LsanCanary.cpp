// Leaks one block on purpose: its test passes only when LeakSanitizer reports it.
#include <cstdio>

int main()
{
    int* Lost = new int[4]{1, 2, 3, 4};
    std::printf("%d\n", Lost[3]);
    Lost = nullptr;
    return 0;
}
