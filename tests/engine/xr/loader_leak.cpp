// Debian's OpenXR loader keeps a little of every instance after it has been destroyed. The leak
// checker is told so, and still sees everything of ours and of the test runtime's.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name by which the leak checker asks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libopenxr_loader.so\n"; }
