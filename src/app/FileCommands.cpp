/*
 * Asks the save question before the analysis is replaced; a failed save, or any answer other than
 * Yes or No, stops the replacement.
 */
#include "app/FileCommands.h"

#include "app/AnalysisModel.h"

namespace wattmere {

bool FileCommands::saveBeforeReplacing(AnalysisModel& model, const char* questionKey) {
    switch (model.ask(questionKey, PromptKind::Confirmation, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        if (!SaveFileClick())
            return false;
        break;
    case PromptAnswer::No:
        break;
    default:
        return false;
    }
    // Reached only after a successful save or No, so the next save asks for a file name.
    forgetCurrentFile();
    return true;
}

} // namespace wattmere
