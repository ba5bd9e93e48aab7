#include "cli/AnalysisCommands.h"

#include "cli/CliSession.h"
#include "cli/JsonReport.h"
#include "cli/TextReport.h"

#include <QFileInfo>

namespace wattmere {

namespace {

int exitOf(CliStatus status) {
    return static_cast<int>(status);
}

// A file name to write that the file system would refuse: a folder, or a folder that is not
// there. Empty when the name can be written (or the write itself will say why not).
QString outputRefusal(const QString& output, const CliTexts& texts) {
    const QFileInfo info(output);
    if (info.isDir())
        return texts("CLI_OutputIsFolder").arg(output);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return texts("CLI_OutputFolderMissing").arg(output, folder.filePath());
    return {};
}

// Opens or starts the analysis and applies the edits; false when it was refused.
bool workAnalysis(CliSession& session, const CliOptions& options) {
    const bool opened =
        session.file().isEmpty() ? session.startNew(options.newApplication) : session.open();
    return opened && session.applyEditsAndShowSavings();
}

} // namespace

QString checkCalcCommand(const CliOptions& options, const CliTexts& texts) {
    const bool isNew = options.newApplication != Application::None;
    if (isNew == !options.files.isEmpty())
        return texts("CLI_FilesOrNew");
    if (options.units && !isNew)
        return texts("CLI_UnitsWithFile");
    return {};
}

QString checkSaveCommand(const CliOptions& options, const CliTexts& texts) {
    if (const QString error = checkCalcCommand(options, texts); !error.isEmpty())
        return error;
    if (options.output.isEmpty())
        return texts("CLI_SaveNeedsOutput");
    if (options.files.size() > 1)
        return texts("CLI_SaveOneAnalysis");
    if (!isAnalysisFileName(options.output))
        return texts("CLI_OutputExtension").arg(options.output);
    return {};
}

int runCalcCommand(const CliOptions& options, CliIo& io) {
    CliBatch batch(options);
    CliStatus worst = CliStatus::Done;
    // Every analysis gives one result, refused or not, so that each line of the output
    // belongs to the file in the same place of the command line.
    const QStringList files = options.files.isEmpty() ? QStringList{QString()} : options.files;
    for (const QString& file : files) {
        CliSession session(options, file, batch, io.err, io.texts);
        if (workAnalysis(session, options))
            session.compareEverySystem();
        if (options.format == CliFormat::Json)
            io.out.write(analysisToJson(session) + '\n');
        else
            io.out.write((analysisToText(session) + u'\n').toUtf8());
        io.out.flush();
        worst = std::max(worst, session.outcome().status);
    }
    if (worst == CliStatus::Usage)
        printCliLine(io, io.texts("CLI_TryHelp"));
    return exitOf(worst);
}

int runSaveCommand(const CliOptions& options, CliIo& io) {
    if (const QString error = outputRefusal(options.output, io.texts); !error.isEmpty()) {
        printCliLine(io, error);
        printCliLine(io, io.texts("CLI_TryHelp"));
        return ExitUsage;
    }
    CliBatch batch(options);
    CliSession session(options, options.files.value(0), batch, io.err, io.texts);
    if (workAnalysis(session, options))
        session.saveTo(options.output);
    const AnalysisOutcome& outcome = session.outcome();
    // The reason has been shown; the file that was not written is named once more.
    if (outcome.refused() && outcome.refusal && outcome.refusal->id != u"CLI_NotWritten")
        printCliLine(io, io.texts("CLI_NotWritten").arg(options.output));
    if (outcome.status == CliStatus::Usage)
        printCliLine(io, io.texts("CLI_TryHelp"));
    return exitOf(outcome.status);
}

} // namespace wattmere
