/*
 * Prepares a report and lists its printed pages. prepareReport copies the template and passes each
 * object of that copy, page by page in order, to the binder together with the copy, so anything
 * the binder changes, including which pages print, lands in the copy. printedPages then keeps the
 * pages whose printed flag is set.
 */
#include "report/ReportPreparation.h"

namespace wattmere {

ReportTemplate prepareReport(const ReportTemplate& source, ReportBinder& binder) {
    ReportTemplate prepared = source;
    for (ReportPage& page : prepared.pages)
        for (ReportObject& object : page.objects)
            binder.beforePrint(object, prepared);
    return prepared;
}

std::vector<const ReportPage*> printedPages(const ReportTemplate& report) {
    // The pointers point into report, so they stay valid only while that report lives and its page
    // list is unchanged.
    std::vector<const ReportPage*> pages;
    for (const ReportPage& page : report.pages)
        if (page.printed)
            pages.push_back(&page);
    return pages;
}

} // namespace wattmere
