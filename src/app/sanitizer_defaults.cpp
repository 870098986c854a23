// The address sanitizer's defaults for the app built with it (the test tree's app).

#if defined(__SANITIZE_ADDRESS__)
#define TRELLIQ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRELLIQ_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TRELLIQ_ADDRESS_SANITIZER
// Qt WebEngine frees some of its objects through a base class of another size,
// which the sanitizer would stop the app for each time an in-app web page closes
// (the tests that show web pages set the same option). ASAN_OPTIONS still override it.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif
