#include "random/generator.h"

#include <random>

namespace {

// One engine for the whole process, made on first use.
std::mt19937& engine()
{
    static std::mt19937 instance;
    return instance;
}

} // namespace

void seedRandomInteger(unsigned int seed)
{
    engine().seed(seed);
}

int randomInteger()
{
    std::uniform_int_distribution<int> range(0, 2147483646);
    return range(engine());
}
