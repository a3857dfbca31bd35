// A shared library with none of the functions the program looks for: put in
// front of the real one, it makes the library unusable as a missing one is.
extern "C" int yoruka_stub_library_marker()
{
    return 0;
}
