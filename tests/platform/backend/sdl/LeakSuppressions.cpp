// LeakSanitizer reads these when the test ends. SDL talks to the session bus
// (input methods) through libdbus, which keeps one buffer for the life of
// the process unless the whole library is shut down, which SDL 2.26 never
// does; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
