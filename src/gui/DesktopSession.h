#pragma once
// Everything one run of the desktop program holds besides its windows: the settings store and
// the options in force, the analysis with its workflow and file commands, and the report's
// outputs. The windows are views over it.

#include "app/Analysis.h"
#include "app/Workflow.h"
#include "files/AnalysisFiles.h"
#include "report/ReportOutputs.h"
#include "report/ReportTemplateStore.h"
#include "settings/Options.h"
#include "settings/SettingsStore.h"
#include "settings/SourceText.h"
#include "settings/StringTable.h"

#include <functional>

namespace wattmere {

// The folder of the files the report writes for itself (chart pictures, the mail attachment):
// the user's own cache folder, which no other user can write into.
QString reportWorkFolder();

class DesktopSession {
public:
    DesktopSession(Prompter& prompter, SettingsStore store);

    Prompter& prompter;
    SettingsStore store;
    Options options;
    StringTable common{commonTexts()};
    Analysis analysis;
    AnalysisFiles files;
    Workflow workflow;
    ReportTemplateStore templates;
    // Writes the chart pictures of the analysis into a folder: the charts as the model holds
    // them.
    std::function<void(const QString&)> writeChartPictures;
    ReportOutputs outputs;

    // The options of the store in force, as the program's start loads them.
    void loadOptions();
};

} // namespace wattmere
