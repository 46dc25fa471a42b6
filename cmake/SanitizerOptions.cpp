// Linked into every program of a sanitized build, so that it behaves the same however it is started.

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" LATCHKEY_LEAKS ":print_suppressions=0";
}

extern "C" const char* __tsan_default_options()
{
    return "suppressions=" LATCHKEY_RACES ":print_suppressions=0:die_after_fork=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Drivers stay loaded, or what their globals hold would look leaked, and by a library without a name.
extern "C" int dlclose(void*)
{
    return 0;
}
