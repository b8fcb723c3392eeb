/*
 * Holds the control key and reads it by one stream extraction.
 */
#include "runtime/config.h"

int controlKey = 0;

int readControlKey(std::istream& configuration, int current) {
    int value = current;
    configuration >> value;
    return value;
}
