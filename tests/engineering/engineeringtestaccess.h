// Test access to the engineering window (a friend of
// Pexa2310_EngineeringCommands): the gap of the VCO table read, so that a
// test of the whole read need not wait 200 x 60 ms.
#ifndef ENGINEERINGTESTACCESS_H
#define ENGINEERINGTESTACCESS_H

#include "pexa2310_engineeringcommands.h"

class Pexa2310_EngineeringCommandsTestAccess
{
public:
    static int vcoReadSpacing(const Pexa2310_EngineeringCommands &w) { return w.m_vcoReadSpacingMs; }
    static void setVcoReadSpacing(Pexa2310_EngineeringCommands &w, int ms) { w.m_vcoReadSpacingMs = ms; }
};

#endif // ENGINEERINGTESTACCESS_H
