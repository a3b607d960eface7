/*
 * Clears and sets the player's yes/no record of offences.
 */
#include "Zenthar_Criminal.h"

void c_CriminalClass::p_Reset() {
    for (int i = 0; i < 50; ++i) Record[i] = false;
}

void c_CriminalClass::p_AddRecordItem(int ID) { Record[ID] = true; }
