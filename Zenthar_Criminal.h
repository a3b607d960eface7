// The player's criminal record: yes/no offences set by the combat rules.
#pragma once

#include <memory>

#include "host/Array.h"

// Items of the record that the combat rules set.
enum CriminalRecordItems { RecordShipDestroyed = 0, RecordBountyIncurred = 3, RecordPoliceHit = 4 };

class c_CriminalClass {
public:
    static std::shared_ptr<c_CriminalClass> m_new() { return std::make_shared<c_CriminalClass>(); }

    Array<bool> Record = Array<bool>(50);

    void p_Reset();
    void p_AddRecordItem(int ID);
};
