// NPC pilot names and ship identifiers.
#pragma once

#include "host/Array.h"
#include "host/String.h"

extern Array<String> bb_Zenthar_NameSystem_NPCFirst;
extern Array<String> bb_Zenthar_NameSystem_NPCLast;

// Fills both name tables (start-up).
void bb_Zenthar_NameSystem_InitNameTables();

// Two capital letters, "-" and three digits, drawn from the framework
// generator wherever its sequence stands.
String bb_Zenthar_NameSystem_GenerateShipID();
// A first name, a blank and a surname, drawn from Rnd.
String bb_Zenthar_NameSystem_GenerateNPCName();
