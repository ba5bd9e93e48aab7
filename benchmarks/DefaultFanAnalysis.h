#pragma once
// The analysis the benchmarks time: a new fan analysis with the entries a user makes on step 2.

#include "app/Analysis.h"

namespace wattmere {

// Sets the analysis up; false when it is not complete or its calculation failed.
inline bool setUpDefaultFanAnalysis(Analysis& analysis) {
    analysis.create();
    analysis.setUpNewAnalysis(Application::Fan);
    analysis.enterField(Field::A104, QStringLiteral("0.1"));
    analysis.enterField(Field::A105, QStringLiteral("50"));
    analysis.enterField(Field::A125, QStringLiteral("50"));
    analysis.enterField(Field::A109, QStringLiteral("15000"));
    analysis.enterField(Field::A122, QStringLiteral("50"));
    return analysis.SystemDataComplete() && !analysis.window().flags().calcError;
}

} // namespace wattmere
