#pragma once
// Preparing a report: a copy of the template in which the before-print binding has set every
// object of every page and decided which pages print.

#include "report/ReportTemplate.h"

namespace wattmere {

class ReportBinder {
public:
    virtual ~ReportBinder() = default;
    // Called once for every object of every page, pages and objects in template order, just
    // before the object is printed. It may change the object and which pages of the report
    // print; it never fails.
    virtual void beforePrint(ReportObject& object, ReportTemplate& report) = 0;
};

ReportTemplate prepareReport(const ReportTemplate& source, ReportBinder& binder);

// The pages that print, in order.
std::vector<const ReportPage*> printedPages(const ReportTemplate& report);

} // namespace wattmere
