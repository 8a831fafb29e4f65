// Returns the package name macro, for the other package to call.
const char* NameOfFirst()
{
    return PMR_PACKAGE_NAME;
}
