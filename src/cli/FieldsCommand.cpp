/*
 * Runs the fields command: for each requested application it starts a new analysis and writes that
 * analysis's field listing to io.out.
 */
#include "cli/FieldsCommand.h"

#include "cli/CliSession.h"
#include "cli/FieldListing.h"

namespace wattmere {

// Accepts every option set; this command has nothing to refuse up front.
QString checkFieldsCommand(const CliOptions&, const CliTexts&) {
    return {};
}

int runFieldsCommand(const CliOptions& options, CliIo& io) {
    CliBatch batch(options);
    // With no application given, both are listed, fan first and then pump.
    const std::vector<Application> applications =
        options.newApplication == Application::None
            ? std::vector<Application>{Application::Fan, Application::Pump}
            : std::vector<Application>{options.newApplication};
    bool first = true;
    for (Application application : applications) {
        CliSession session(options, QString(), batch, io.err, io.texts);
        // Stops at the first application that fails to start, so later applications are not
        // listed.
        if (!session.startNew(application))
            return ExitRefused;
        if (options.format == CliFormat::Json) {
            io.out.write(fieldListingJson(session) + '\n');
        } else {
            // Text listings are separated by a blank line, while JSON writes one object per line.
            io.out.write(
                ((first ? QString() : QStringLiteral("\n")) + fieldListingText(session)).toUtf8());
        }
        first = false;
    }
    io.out.flush();
    return ExitDone;
}

} // namespace wattmere
