/*
 * Maps each file section to its bracketed title through one table searched linearly in both
 * directions. Titles are matched exactly and case-sensitively after only spaces are trimmed. User
 * text that would read as a title gets one tab appended when written, and textOfLine removes that
 * one tab when read.
 */
#include "files/AnalysisFileLayout.h"

#include <utility>

namespace wattmere {

PromptMessage fileErrorMessage(const QString& reason) {
    // A warning with the fixed file-error text; the system's reason goes into the detail.
    PromptMessage message{PromptKind::Warning, {}, QString::fromLatin1(fileErrorText)};
    message.detail = reason;
    return message;
}

namespace {

constexpr std::pair<FileSection, const char*> titles[] = {
    {FileSection::FileInfo, "[FILE INFO]"},
    {FileSection::Application, "[APPLICATION]"},
    {FileSection::SystemDataSelection, "[SYSTEM DATA SELECTION]"},
    {FileSection::Curve, "[CURVE]"},
    {FileSection::Pressure, "[PRESSURE]"},
    {FileSection::Units, "[UNITS]"},
    {FileSection::Flow, "[FLOW]"},
    {FileSection::Power, "[POWER]"},
    {FileSection::Currency, "[CURRENCY]"},
    {FileSection::CurrencyC1, "[CURRENCY-C1]"},
    {FileSection::FlowLock, "[FLOWLOCK]"},
    {FileSection::System, "[SYSTEM]"},
    {FileSection::ProjectName, "[PROJECT NAME]"},
    {FileSection::CustomerInfo, "[CUSTOMER INFO]"},
    {FileSection::CostInfo, "[COST INFO]"},
    {FileSection::DataQefs, "[DATA QEFS]"},
    {FileSection::Info, "[INFO]"},
};

} // namespace

QString sectionTitle(FileSection section) {
    for (const auto& [id, title] : titles) {
        if (id == section)
            return QString::fromLatin1(title);
    }
    return {};
}

std::optional<FileSection> sectionOfTitle(QStringView trimmedLine) {
    // Every title starts with '[', so other lines are rejected without scanning the table.
    if (!trimmedLine.startsWith(u'['))
        return std::nullopt;
    for (const auto& [id, title] : titles) {
        if (trimmedLine == QLatin1String(title))
            return id;
    }
    return std::nullopt;
}

QStringView trimBlanks(QStringView line) {
    qsizetype first = 0;
    qsizetype last = line.size();
    // Only spaces are trimmed: "  [FLOW] \t" becomes "[FLOW] \t", because the tab stops the
    // trailing scan.
    while (first < last && line[first] == u' ')
        ++first;
    while (last > first && line[last - 1] == u' ')
        --last;
    return line.sliced(first, last - first);
}

namespace {

// A text followed by any number of tabs that reads as a section title once they are gone.
bool titleWithTabs(QStringView text) {
    // Every trailing tab is stripped, so an escape survives a round trip: the text "[FLOW]\t" is
    // written as "[FLOW]\t\t" and read back as "[FLOW]\t".
    while (text.endsWith(u'\t'))
        text.chop(1);
    return sectionOfTitle(trimBlanks(text)).has_value();
}

} // namespace

QString textLine(const QString& text) {
    return titleWithTabs(text) ? text + u'\t' : text;
}

QStringView textOfLine(QStringView line) {
    // A tab is removed only when what precedes it reads as a title, so an ordinary text such as
    // "abc\t" keeps its tab.
    return line.endsWith(u'\t') && titleWithTabs(line) ? line.chopped(1) : line;
}

} // namespace wattmere
