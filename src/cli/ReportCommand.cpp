/*
 * Writes PDF reports from the command line. checkReportCommand validates option combinations;
 * runReportCommand checks the output path, then for each file, or one new analysis, opens a
 * session, selects the report charts, applies edits, and brings the analysis to the savings page.
 * writeReport then draws the charts into a temporary folder and exports the PDF. A failing file is
 * reported and skipped, and the exit code is the worst status seen across all files.
 */
#include "cli/ReportCommand.h"

#include "app/ChartPictureFiles.h"
#include "charts/ChartPictures.h"
#include "cli/CliSession.h"
#include "report/ReportOutputs.h"
#include "report/ReportRenderer.h"
#include "report/ReportTemplateStore.h"
#include "settings/SourceText.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace wattmere {

namespace {

// The position in this array plus 1 is the chart number matched against options.report.charts, so
// G1 is chart 1 and G5 is chart 5.
constexpr Choice chartChoices[] = {Choice::G1, Choice::G2, Choice::G3, Choice::G4, Choice::G5};

bool isPdfName(const QString& path) {
    // The suffix is compared without regard to case, so "out.PDF" passes.
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

// The report options of the properties, as the command line gives them.
Options reportOptions(const CliOptions& options) {
    Options report;
    report.language = options.language;
    report.L1 = options.report.customerBlock;
    report.L2 = options.report.mainLogo;
    report.logoFile = options.report.logoFile;
    report.companyInfo = options.report.companyInfo;
    report.preparedBy = options.report.preparedBy;
    return report;
}

// Writes the report of one analysis the session brought to the savings page; the reason on
// failure.
bool writeReport(const CliSession& session, const CliOptions& options, const QString& pdf,
                 QString& reason) {
    // The chart pictures live in this temporary folder, which is removed when writeReport returns.
    QTemporaryDir pictures;
    if (!pictures.isValid()) {
        reason = pictures.errorString();
        return false;
    }
    const AnalysisModel& model = session.analysis().model();
    const Options report = reportOptions(options);
    StringTable common(commonTexts());
    ApplyLanguageSetting(report, common);
    ReportTemplateStore templates;
    ReportEnvironment environment;
    // Both lambdas capture model and pictures by reference, so they are valid only during this
    // call.
    environment.writeChartPictures = [&model, &pictures] {
        ExportChartPictures(model.window(), model.numbers(), pictures.path());
    };
    environment.chartPicture = [&pictures](int n) { return chartPicturePath(n, pictures.path()); };
    environment.currentFile = [&session] { return session.file(); };
    ReportOutputs outputs(model, session.analysis().results(), report, common, templates,
                          environment);
    // The report carries today's date.
    return exportReportPdf(outputs.prepareReport(), pdf, &reason, QDate::currentDate(),
                           outputs.locale());
}

} // namespace

QString reportFileFor(const QString& analysisFile, const QString& folder) {
    // completeBaseName drops only the last suffix; for example, "a/plant.v2.xyz" in folder "out"
    // gives "out/plant.v2.pdf". An empty file name uses a fixed base name.
    const QString base = analysisFile.isEmpty() ? QStringLiteral("OrvekProject")
                                                : QFileInfo(analysisFile).completeBaseName();
    return QDir(folder).filePath(base + QStringLiteral(".pdf"));
}

QString checkReportCommand(const CliOptions& options, const CliTexts& texts) {
    const bool isNew = options.newApplication != Application::None;
    // Exactly one of the two must be given, files or a new application; both or neither is
    // refused.
    if (isNew == !options.files.isEmpty())
        return texts("CLI_FilesOrNew");
    if (options.units && !isNew)
        return texts("CLI_UnitsWithFile");
    const bool toFile = !options.output.isEmpty();
    const bool toFolder = !options.report.folder.isEmpty();
    // Exactly one destination is required, an output file or a report folder.
    if (toFile == toFolder)
        return texts("CLI_ReportNeedsOutput");
    if (toFile && options.files.size() > 1)
        return texts("CLI_ReportOneFileOrFolder");
    if (toFile && !isPdfName(options.output))
        return texts("CLI_ReportOutputExtension").arg(options.output);
    if (toFolder && !QFileInfo(options.report.folder).isDir())
        return texts("CLI_ReportFolderMissing").arg(options.report.folder);
    if (!options.report.logoFile.isEmpty() && !QFileInfo(options.report.logoFile).isFile())
        return texts("CLI_LogoMissing").arg(options.report.logoFile);
    return {};
}

int runReportCommand(const CliOptions& options, CliIo& io) {
    if (!options.output.isEmpty()) {
        const QFileInfo output(options.output);
        // An output path that is itself a folder, or whose parent folder is missing, fails with a
        // usage error before any analysis runs.
        if (output.isDir() || !QFileInfo(output.absolutePath()).isDir()) {
            printCliLine(io,
                         io.texts(output.isDir() ? "CLI_OutputIsFolder" : "CLI_OutputFolderMissing")
                             .arg(options.output, output.absolutePath()));
            printCliLine(io, io.texts("CLI_TryHelp"));
            return ExitUsage;
        }
    }
    CliBatch batch(options, CliBatch::Charts::Drawn);
    CliStatus worst = CliStatus::Done;
    // With no files, one empty name stands for the new analysis.
    const QStringList files = options.files.isEmpty() ? QStringList{QString()} : options.files;
    for (const QString& file : files) {
        CliSession session(options, file, batch, io.err, io.texts);
        for (std::size_t i = 0; i < std::size(chartChoices); ++i)
            session.setReportChart(chartChoices[i], options.report.charts.contains(int(i) + 1));
        const bool opened =
            file.isEmpty() ? session.startNew(options.newApplication) : session.open();
        const QString pdf =
            options.output.isEmpty() ? reportFileFor(file, options.report.folder) : options.output;
        const QString name = file.isEmpty() ? io.texts("CLI_NewAnalysis") : file;
        // A refused file is reported and skipped, and its status can raise the worst status.
        if (!opened || !session.applyEditsAndShowSavings()) {
            const AnalysisOutcome& outcome = session.outcome();
            printCliLine(io, io.texts("CLI_ReportRefused")
                                 .arg(name, outcome.refusal ? outcome.refusal->text : QString()));
            worst = std::max(worst, outcome.status);
            continue;
        }
        QString reason;
        if (!writeReport(session, options, pdf, reason)) {
            printCliLine(io, io.texts("CLI_ReportNotWritten").arg(pdf, reason));
            // A report that could not be written counts as Refused.
            worst = std::max(worst, CliStatus::Refused);
            continue;
        }
        io.out.write((QDir::toNativeSeparators(pdf) + u'\n').toUtf8());
        io.out.flush();
    }
    if (worst == CliStatus::Usage)
        printCliLine(io, io.texts("CLI_TryHelp"));
    // std::max keeps the greatest status under CliStatus's ordering, and that status is the exit
    // code.
    return static_cast<int>(worst);
}

} // namespace wattmere
