// Linked only into sanitizer builds: it keeps the leak check to the game's own memory.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

// Mesa keeps a few blocks for each window.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libGLX_mesa.so\nleak:XCreateGC\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The graphics driver would be unloaded before the check, and could then not be told from the game.
int dlclose(void* /*library*/) {
    return 0;
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
