// Linked into every executable, so that one run by hand behaves as it does under CTest. ASAN_OPTIONS, UBSAN_OPTIONS
// and TSAN_OPTIONS still override these.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:handle_abort=1:external_symbolizer_path=" PMR_SYMBOLIZER;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __tsan_default_options()
{
    return "suppressions=" PMR_TSAN_SUPPRESSIONS ":external_symbolizer_path=" PMR_SYMBOLIZER;
}
