/*
 * Holds one counter per class, made on first use and shared by later callers.
 */
#include "ObjectCounts.h"

TClassCounter& ConnectionCounter()
{
    static TClassCounter counter;
    return counter;
}

TClassCounter& CommandCounter()
{
    static TClassCounter counter;
    return counter;
}
