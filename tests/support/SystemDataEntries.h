#pragma once
// The system data a user types on step 2 in the headless sessions of the tests, so that every
// session that needs a complete fan or pump analysis types the same, known design point.

#include "app/Workflow.h"

namespace wattmere::testing {

// Types a number written with "." and no grouping as the user types it in the notation in force.
inline void typeNumber(Workflow& workflow, Field id, const char* number) {
    const QChar decimal = workflow.analysis().model().numbers().separators().decimal;
    workflow.enterField(id, QString::fromLatin1(number).replace(u'.', decimal));
}

// A fan of design head 4 in.wg (the default), 50 HP shaft power at 86 % (design flow
// 68,391.50 cfm) on a 60 HP motor and drive.
inline void typeFanSystemData(Workflow& workflow) {
    typeNumber(workflow, Field::A104, "0.10");
    typeNumber(workflow, Field::A105, "60");
    typeNumber(workflow, Field::A109, "15000");
    typeNumber(workflow, Field::A125, "60");
    typeNumber(workflow, Field::A122, "50");
}

// A pump of 100 design head and 20 static head (1,584.00 GPM when the heads are in ft.wg),
// 50 HP at 80 % on a 60 HP motor and drive.
inline void typePumpSystemData(Workflow& workflow) {
    typeNumber(workflow, Field::A104, "0.10");
    typeNumber(workflow, Field::A105, "60");
    typeNumber(workflow, Field::A109, "15000");
    typeNumber(workflow, Field::A125, "60");
    typeNumber(workflow, Field::A120, "100");
    typeNumber(workflow, Field::A121, "20");
    typeNumber(workflow, Field::A123, "0");
    typeNumber(workflow, Field::A174, "80");
    typeNumber(workflow, Field::A122, "50");
}

} // namespace wattmere::testing
