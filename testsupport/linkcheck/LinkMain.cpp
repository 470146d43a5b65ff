// The whole of one shared library is linked into this program (every object file, not only
// those a caller would pull in), so each symbol any of its files needs must come from the
// library itself or from what it links: never from a program's library.
int main()
{
    return 0;
}
