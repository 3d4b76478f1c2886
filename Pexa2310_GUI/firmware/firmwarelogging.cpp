/*
 * Defines the logging category object that the matching header declares.
 */
#include "firmwarelogging.h"

Q_LOGGING_CATEGORY(lcFirmware, "pexa.firmware", QtInfoMsg)
