// A log kept the way the plugin once kept it: a global C++ file stream. Its
// constructor runs when the loader attaches the module, and the C++ stream and
// locale library comes along with it.

#include <fstream>

std::ofstream streamLog;
