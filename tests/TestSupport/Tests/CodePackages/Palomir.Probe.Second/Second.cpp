// Forwards to a function that another loaded package must supply.
const char* NameOfFirst();

extern "C" const char* NameOfDependency()
{
    return NameOfFirst();
}
