// The protocol object's logging category (see linklogging.h).
#include "linklogging.h"

Q_LOGGING_CATEGORY(lcProtocol, "pexa.link.protocol", QtInfoMsg)
