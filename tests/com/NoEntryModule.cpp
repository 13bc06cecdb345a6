// A shared library that is not a provider module: it exports no entry point.
extern "C" [[gnu::visibility("default")]] int DbfSomethingElse()
{
    return 0;
}
