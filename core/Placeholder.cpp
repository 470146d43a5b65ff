// Keeps the library non-empty until its first sources land.
int VedoCorePlaceholder() { return 0; }
