/*
 * Defines the shared logging category; its debug texts stay off unless logging rules enable them.
 */
#include "outputslogging.h"

Q_LOGGING_CATEGORY(lcOutputs, "pexa.outputs", QtInfoMsg)
