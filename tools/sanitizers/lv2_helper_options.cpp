// Linked into JUCE's LV2 description helper in sanitizer builds. The helper is a build tool that
// loads the instrumented plug-in (so it carries the sanitizer runtime itself); what it leaves
// allocated when it exits is not a finding and must not fail the build.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}
