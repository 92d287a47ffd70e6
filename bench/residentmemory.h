#pragma once

#include <fstream>
#include <unistd.h>

// Resident set size of this process in bytes, from /proc/self/statm.
inline double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}
